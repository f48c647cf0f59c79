/*
 * Checks two components that stop rotators far from the player. The newer one spreads its checks
 * over 60 frames, so the tests count frames to know which rotators have been reached; the older
 * one waits until the level has a player.
 */
#include "gameplay/cars/player/car_player.h"
#include "gameplay/game/rendering/rotator_switches.h"
#include "gameplay/game/widgets/rotator.h"
#include "gameplay/level/level_controller.h"
#include "support/engine_test.h"

namespace gm {
namespace {

class RotatorSwitches : public EngineTest {
protected:
    // Only its place matters, so it stays asleep.
    void BringPlayer() {
        Node& car = Node::Create("player");
        car.SetActive(false);
        level.Player = car.Add<Car_Player>();
    }

    static Rotator& RotatorAt(float x) {
        Node& node = Node::Create("windmill");
        node.SetPosition({x, 0, 0});
        return node.Add<Rotator>();
    }

    Level_Controller& level = Node::Create("level").Add<Level_Controller>();
};

TEST_F(RotatorSwitches, ASixtiethIsCheckedEachFrameUntilDisabled) {
    BringPlayer();
    RefList<Rotator> rotators;
    for (int i = 0; i < 125; ++i)
        rotators.emplace_back(RotatorAt(30));
    auto& control = Node::Create("switch").Add<DisablingRotatorByDistance>();
    RunFrames(5);
    // Five frames have covered the remainders 0 to 4, which are rotators 0-4, 60-64 and 120-124.
    for (int i = 0; i < 125; ++i)
        EXPECT_EQ(rotators[i]->IsEnabled(), i % 60 >= 5) << i;

    // Leaves a dead entry in the list, which the round must pass over. At a distance of 29 the
    // others are near enough to turn again.
    rotators[7]->node().Destroy();
    level.Player->node().SetPosition({1, 0, 0});
    // A full round, after which number 124 has had its turn.
    RunFrames(60);
    EXPECT_TRUE(rotators[124]->IsEnabled());

    control.Disable();
    // 130 units away would stop the rotators if the checks were still running.
    level.Player->node().SetPosition({-100, 0, 0});
    RunFrames(60);
    EXPECT_TRUE(rotators[124]->IsEnabled());
}

TEST_F(RotatorSwitches, TheOlderSwitchWaitsForThePlayerAndIncludesItsLimit) {
    const Rotator& atLimit = RotatorAt(30);
    const Rotator& beyond = RotatorAt(31);
    Rotator& doomed = RotatorAt(0);
    const auto& control = Node::Create("switch").Add<DinamObject>();
    RunFrames(30);
    EXPECT_TRUE(beyond.IsEnabled());

    // Destroyed before the player arrives, so the list holds the two left. The one exactly 30 away
    // keeps turning.
    doomed.node().DestroyNow();
    BringPlayer();
    RunFrames();
    EXPECT_TRUE(atLimit.IsEnabled());
    EXPECT_FALSE(beyond.IsEnabled());
    EXPECT_EQ(control.listPhisic.size(), 2u);
}

} // namespace
} // namespace gm
