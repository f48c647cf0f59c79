// Every car holds what stands before its nose: a wall, a prop or a car, not the road it rides on nor a trigger.

#include "engine/physics/collider.h"
#include "gameplay/cars/car_ahead_wall_trigger.h"
#include "support/arena_test.h"

namespace gm {
namespace {

using CarAheadSensor = ArenaTest;

TEST_F(CarAheadSensor, HoldsWhatStandsBeforeTheNoseUntilItGoes) {
    Car_Enemy& car = AddDummy({});
    const Ref<Car_AheadWallTrigger> ahead = car.node().GetInChildren<Car_AheadWallTrigger>();
    ASSERT_TRUE(ahead) << "every car carries one";
    RunFrames(3);
    EXPECT_FALSE(ahead->IsAheadWall()) << "the open road";

    Node& pickup = arena().AddChild("pickup", car.node().Position() + car.node().Forward() * 1.6f);
    AddTrigger<SphereCollider>(pickup, 0.5f);
    RunFrames(3);
    EXPECT_FALSE(ahead->IsAheadWall()) << "a trigger is in nobody's way";

    Node& wall = proving_ground::AddWall(arena(), car.node().Forward() * 1.9f, {4, 2, 1});
    RunFrames(3);
    EXPECT_TRUE(ahead->IsAheadWall());
    wall.Get<Collider>()->SetEnabled(false);
    EXPECT_FALSE(ahead->IsAheadWall()) << "a wall switched off sends no exit, but is let go all the same";
}

} // namespace
} // namespace gm
