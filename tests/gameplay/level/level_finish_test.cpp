#include "gameplay/level/level_controller.h"
#include "gameplay/level/level_finish_after_mission.h"
#include "gameplay/level/objects/finish_heliport_control_panel.h"
#include "support/engine_test.h"

namespace gm {
namespace {

using LevelFinish = EngineTest;

// A level's scene opened on its own, without the level that loads its stage, refuses to read a stage it has not got:
// the pad's panel is left standing and play goes on.
TEST_F(LevelFinish, APadWithoutALoadedStageLeavesItsPanelAndSaysWhy) {
    Node::Create("level").Add<Level_Controller>();
    auto& finish = Node::Create("pad").Add<LevelFinishAfterMission>();
    finish.finishHeliportControlPanel = Node::Create("panel").Add<FinishHeliportControlPanel>();
    RunFrames(3);
    ExpectError("Current stage not loaded");
    EXPECT_TRUE(finish.finishHeliportControlPanel);
}

} // namespace
} // namespace gm
