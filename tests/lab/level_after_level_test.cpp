#include "support/game_test.h"

#include "content/levels/level_builder.h"
#include "content/scenes/proving_ground.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/find.h"
#include "gameplay/cars/civils/car_civil.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/debug/test_drive.h"
#include "gameplay/level/player_start_point.h"
#include "lab/driver/every_stage.h"

namespace gm {
namespace {

using LevelAfterLevel = GameTest;

// Where the car is after driving off from the start and steering left into the props beside the road, from the same
// draw of numbers.
std::pair<Vec3, Vec3> DriveOff(Session& session, const char* level) {
    Random() = RandomStream(1);
    lab::LoadLevelScene(level);
    session.RunFrames();
    const Ref<PlayerStartPoint> start = FindComponent<PlayerStartPoint>();
    for (const char* group : {"stages", "object count"})
        FindNode(group)->SetActive(false);
    for (const Ref<Car_Civil>& civil : FindComponents<Car_Civil>())
        civil->node().SetActive(false);
    TestDrive& drive = proving_ground::AddServices(start->node().Root());
    Car_Player& car = drive.StartWith(0, start->node().Position(), start->node().Rotation());
    car.SetUnDeath();
    session.RunFrames(100);
    Input::InjectKey(Key::Left, true);
    session.RunFrames(140); // into a barrel, which breaks only where the level's props are armed
    Input::InjectKey(Key::Left, false);
    Input::InjectFocusLoss();
    return {car.node().Position(), car.Body_RB->Velocity()};
}

// The first level that a process loads came up with its props unbreakable and its physics a part of a step off.
TEST_F(LevelAfterLevel, PlaysAsTheSameLevelLoadedFirst) {
    levels::RegisterLevelScenes();
    const auto first = DriveOff(*this, "1_13");
    DriveOff(*this, "1_12");
    const auto again = DriveOff(*this, "1_13");
    EXPECT_EQ(first.first, again.first);
    EXPECT_EQ(first.second, again.second);
    EXPECT_THAT(TakeFailures(), testing::IsEmpty());
}

} // namespace
} // namespace gm
