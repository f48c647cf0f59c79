/*
 * Checks that what the pools can hand out has content behind it. Each pooled effect is built and
 * played to see whether it ends by itself, and each pooled bomb and bullet must yield a model.
 * Guns, gadgets and rams must have the joints that templates look up by name. The kinds come from
 * the enums, so a new one is tested without a change here.
 */
#include "content/effects/effects.h"

#include "content/models/items/items.h"
#include "engine/particles/particle_system.h"
#include "gameplay/game/pool.h"
#include "tests/support/engine_test.h"

namespace gm {
namespace {

using Effects = EngineTest;

// Every value of a pool's enum but none, which stands for no effect or item and so has nothing to
// build.
template <class Kind>
std::vector<Kind> KindsOf() {
    std::vector<Kind> kinds;
    std::ranges::copy_if(EnumValues<Kind>(), std::back_inserter(kinds), [](Kind kind) { return kind != Kind::none; });
    return kinds;
}

// One that never ended would never go back to the pool; one that follows a car must last as long as it is wanted.
TEST_F(Effects, EveryPooledKindHasOneThatEndsUnlessItFollowsSomething) {
    // Five frames show that the effect starts, and three seconds more that it has ended or, if
    // endless, still plays. A failed ASSERT leaves this lambda only, so the kinds after it are
    // still checked.
    const auto check = [&](const std::string& list, bool isEndless) {
        const auto effect = std::ranges::find(effects::Pooled(), list, &effects::NamedEffect::Name);
        ASSERT_NE(effect, effects::Pooled().end()) << list;
        const ParticleSystem& system = effect->Build(Node::Create(list));
        RunFrames(5);
        EXPECT_TRUE(system.IsPlaying()) << list;
        RunSeconds(3);
        EXPECT_EQ(system.IsPlaying(), isEndless) << list;
    };
    for (const Pool::Exp kind : KindsOf<Pool::Exp>())
        check(std::string(Pool::Name(kind)),
              kind == Pool::Exp::GFX_shockCharges_blue || kind == Pool::Exp::gfx_bombPlace_player);
    for (const Pool::ProjectilesImpacts kind : KindsOf<Pool::ProjectilesImpacts>())
        check(std::string(Pool::Name(kind)), false);
    for (const Pool::FlamesOnCar kind : KindsOf<Pool::FlamesOnCar>())
        check(std::string(Pool::Name(kind)), true);
}

TEST(Items, EveryPooledBombAndBulletHasAModel) {
    // Bombs are looked up by the enum's number and bullets by their pool name, so renumbering the
    // one or renaming the other changes which model is asked for.
    for (const Pool::Bomb kind : KindsOf<Pool::Bomb>())
        EXPECT_NO_THROW(models::items::Bomb(static_cast<int>(kind))) << EnumName(kind);
    for (const Pool::BulletType kind : KindsOf<Pool::BulletType>())
        EXPECT_NO_THROW(models::items::Bullet(Pool::Name(kind))) << EnumName(kind);
}

TEST(Items, EquipmentHasThePartsThatTemplatesWireUp) {
    using namespace models::items;
    const auto expectParts = [](const models::Model& model, std::initializer_list<const char*> parts, int id) {
        for (const char* part : parts)
            EXPECT_NE(model.FindJoint(part), nullptr) << part << " of " << id;
    };
    // Ids start at 1 and the count is itself the last id.
    for (int id = 1; id <= kGuns; ++id)
        expectParts(Gun(id), {"barrel", "muzzle"}, id);
    for (int id = 1; id <= kGadgets; ++id)
        expectParts(Gadget(id), {"mover"}, id);
    for (int id = 1; id <= kRams; ++id) {
        expectParts(Ram(id, Side::Left), {"tool", "tip"}, id);
        expectParts(Ram(id, Side::Right), {"tool", "tip"}, id);
    }
}

} // namespace
} // namespace gm
