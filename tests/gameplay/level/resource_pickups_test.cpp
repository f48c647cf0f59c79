/*
 * Drops resources in a level set to give a single kind, then checks when they can be taken and
 * what they add. Each kind gets a freshly started level, so its counts begin at zero.
 */
#include "engine/physics/rigid_body.h"
#include "gameplay/level/resource_collectible.h"
#include "gameplay/level/resources_collectibles_controller.h"
#include "support/level_test.h"

namespace gm {
namespace {

using Type = ResourcesCollectibles_Controller::Type;

class ResourcePickups : public LevelTest {
protected:
    // One entry at 100 percent takes chance out of the drop. The controller returned belongs to
    // the level just started and must be fetched again after the next start.
    ResourcesCollectibles_Controller& StartWithDrops(Type only) {
        FlatLevel::Config().ResourcesList = {{.ResourceType = only, .percent = 100}};
        StartLevel();
        return *level().ResourcesCollectibles;
    }
};

// A drop lies under the car from the start, and is taken once its first 1.5 s are over.
TEST_F(ResourcePickups, ADropCanBeTakenAfterOneAndAHalfSecondsAndBooksWhatItIs) {
    for (const Type kind : {Type::Alloy, Type::SilverKey_Box, Type::Turbo}) {
        SCOPED_TRACE(EnumName(kind));
        ResourcesCollectibles_Controller& drops = StartWithDrops(kind);
        player().Turbo_CurrentPercent = 90;
        const Vec3 underTheCar = player().node().Position() + Vec3{0, 0.5f, 0};
        drops.ResourcesSpawn(underTheCar, 1);
        ASSERT_EQ(drops.GetResourceCollectible().size(), 1u);
        ResourceCollectible& pickup = *drops.GetResourceCollectible().front();
        // Held kinematic, the pickup stays where it is put next, under the car, instead of rolling
        // out of reach before its time.
        pickup.RB->SetKinematic(true);
        pickup.node().SetPosition(underTheCar);
        RunSeconds(1.45f);
        EXPECT_EQ(drops.GetResourceCollectible().size(), 1u) << "taken too soon";
        // The two waits fall on either side of the 1.5 s: 1.45 s is too early, 1.6 s is past it.
        RunSeconds(0.15f);
        EXPECT_TRUE(drops.GetResourceCollectible().empty());
        EXPECT_EQ(level().Alloy, kind == Type::Alloy ? 1 : 0);
        EXPECT_EQ(level().SilverKey, kind == Type::SilverKey_Box ? 1 : 0);
        // 90 and 25 would make 115, which is held at 100.
        EXPECT_EQ(player().Turbo_CurrentPercent, kind == Type::Turbo ? 100 : 90) << "25 more, up to full";
    }
}

// Even as the sole entry, at 100 percent and with twenty asked for, the golden key yields nothing,
// so it is ruled out and not just rare.
TEST_F(ResourcePickups, GoldenKeysNeverDrop) {
    ResourcesCollectibles_Controller& drops = StartWithDrops(Type::GoldKey_Box);
    drops.ResourcesSpawn({0, 1, 20}, 20);
    EXPECT_TRUE(drops.GetResourceCollectible().empty());
}

} // namespace
} // namespace gm
