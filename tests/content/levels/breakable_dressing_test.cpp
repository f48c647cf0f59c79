// The breakable props that dress a roadside: rammed or blasted, each bursts once, counts as a smashed object and clears
// its pieces away.

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/game/pool.h"
#include "gameplay/level/objects/destruct_object.h"
#include "gameplay/weapons/bombs/bomb.h"
#include "lab/driver/fixture_levels.h"
#include "support/level_test.h"

namespace gm {
namespace {

class BreakableDressing : public LevelTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { FlatLevel::SetMissions({{.MissionType = Kind::Ruby, .TargetCount = 1}}, true); }

    // One prop of the parameter's model ahead of the parked car.
    DestructObject& StartWithProp(Vec2 at) {
        const std::string options = fmt::format(R"({{"model": "{}"}})", GetParam());
        StartLevel([at, options](Node& field) { lab::PlaceObject(field, "breakable", at, options); });
        player().CanGo = false;
        return *FindComponent<DestructObject>();
    }
};

TEST_P(BreakableDressing, RammedAtSpeedItBurstsOnceCountsAndItsPiecesClearAway) {
    DestructObject& prop = StartWithProp({0, 14});
    EXPECT_FALSE(prop.MissionON);
    const RefList<Node> pieces = prop.Parts;
    ASSERT_FALSE(pieces.empty());
    EXPECT_FALSE(pieces.front()->IsActive()) << "the pieces show before the break";
    player().CanGo = true;
    EXPECT_TRUE(RunUntil([] { return level()._count_DestructedObjs == 1; }, 4)) << "the car drove through it whole";
    EXPECT_FALSE(FindComponent<DestructObject>()) << "the whole prop still stands after its break";
    RunSeconds(7);
    EXPECT_EQ(level()._count_DestructedObjs, 1);
    EXPECT_THAT(pieces, testing::Each(testing::Eq(nullptr))) << "what flew off lingers in the level";
}

TEST_P(BreakableDressing, ABlastBesideItBreaksIt) {
    StartWithProp({6, 4});
    Node& node = *Pool::GetBomb(Pool::Bomb::cherry_bomb1);
    node.SetPose({5, 0.5f, 4}, Quat::Identity);
    Bomb& bomb = *node.Get<Bomb>();
    bomb.SetDmgPlayer(false);
    bomb.Boom(true);
    RunFrames(2);
    EXPECT_EQ(level()._count_DestructedObjs, 1);
}

// The alien nest and the crate stay a while for their pieces, but their shells must not: each hides and stops nothing
// the moment it breaks, and its pieces fly.
TEST_F(LevelTest, ABrokenTargetIsNoLongerInTheWay) {
    FlatLevel::SetMissions({{.MissionType = Kind::Ruby, .TargetCount = 1}}, true);
    for (const char* kind : {"destructible", "prop"}) {
        StartLevel([kind](Node& field) { lab::PlaceObject(field, kind, {6, 4}); });
        DestructObject& target = *FindComponent<DestructObject>();
        const Ref<Node> shell = target.node();
        std::vector<std::pair<Ref<RigidBody>, Vec3>> pieces;
        for (const Ref<RigidBody>& body : shell->FindChild("pieces")->GetAllInChildren<RigidBody>(Include::Inactive))
            pieces.emplace_back(body, body->node().Position());
        target.Destruct(); // as a car that rams it breaks it
        RunFrames(2);
        ASSERT_TRUE(shell) << kind << " should linger while its pieces fly";
        EXPECT_FALSE(shell->Get<Collider>() || shell->Get<RigidBody>()) << kind;
        EXPECT_FALSE(shell->FindChild("art")->IsActive()) << kind;
        ASSERT_FALSE(pieces.empty()) << kind;
        for (const auto& [body, start] : pieces) // the blow throws them, and each one's own kick sets it turning
            EXPECT_GT(body->AngularVelocity().Length(), 0.5f) << kind << ": a piece flew off without its twist";
        RunSeconds(0.3f);
        for (const auto& [body, start] : pieces)
            EXPECT_GT(Distance(body->node().Position(), start), 0.5f) << kind << ": a piece stayed where it lay";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryModel, BreakableDressing,
                         testing::Values("crates", "barrels", "picket_fence", "mailbox"));

} // namespace
} // namespace gm
