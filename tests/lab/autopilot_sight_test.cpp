#include "support/game_test.h"

#include "content/levels/level_builder.h"
#include "content/levels/terrain.h"
#include "engine/scene/scenes.h"
#include "lab/driver/autopilot_sight.h"

namespace gm {
namespace {

using AutopilotSight = GameTest;

// Sunny Acres' hidden yard is fenced east and west and open to the north. A car just past the north end of its east
// fence, with the yard's rubies beyond the fence, must make for the fence's end and not straight at them.
TEST_F(AutopilotSight, LeadsRoundTheEndOfAFenceAndNotThroughIt) {
    levels::RegisterLevelScenes();
    Scenes::Load("1_1");
    RunFrames();
    const levels::Terrain terrain(levels::ReadLevelFile(levels::LevelFileOf("1_1")));
    const Vec3 car = terrain.OnGround({-40, -36}) + Vec3::Up * 0.5f;
    const Vec3 ruby = terrain.OnGround({-44, -42});
    const Vec3 way = lab::WayTo(car, ruby);
    EXPECT_GT(way.z, -37.5f) << "aims at [" << way.x << ", " << way.z << "], through the fence that ends at z -37";
    EXPECT_LT(way.x, -41) << "the yard's open side is west of the car";
}

} // namespace
} // namespace gm
