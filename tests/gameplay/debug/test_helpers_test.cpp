/*
 * Drives two debug helpers the way a tester would: a page with achievements and leaderboard
 * panels, and keys that strip renderers of drawing and shadows. The page is built from bare nodes
 * and called directly, while the keys go through injected input and need frames to be noticed.
 */
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/debug/test_ach.h"
#include "gameplay/debug/test_helpers.h"
#include "gameplay/services/game_center.h"
#include "support/game_test.h"

namespace gm {
namespace {

using TestHelpers = GameTest;

TEST_F(TestHelpers, TheAchievementsPageUsesNoneOfTheGamesIds) {
    ASSERT_EQ(TestAch::Achievements().size(), 26u);
    for (const TestAch::Entry& entry : TestAch::Achievements()) {
        for (const GameCenter::Achievement& own : GameCenter::achievements())
            EXPECT_NE(entry.AndroidId, own.Id_android);
    }
    Node& page = Node::Create("page");
    TestAch& test = page.Add<TestAch>();
    test.AchievementsPanel = page.AddChild("achievements");
    test.LeaderboardPanel = page.AddChild("leaderboard");
    // False hides the achievements and leaves the leaderboard showing, so the flag stands for the
    // achievements panel.
    test.SetPanels(false);
    EXPECT_FALSE(test.AchievementsPanel->IsActiveSelf());
    EXPECT_TRUE(test.LeaderboardPanel->IsActiveSelf());
    test.Submit();
    EXPECT_EQ(test.Score(), 200);
}

TEST_F(TestHelpers, TheKeysSwitchTheRenderersOffAtTheFirstPress) {
    Node& scene = Node::Create("scene");
    MeshRenderer& renderer = scene.AddChild("crate").Add<MeshRenderer>();
    ForTest& test = scene.Add<ForTest>();
    RunFrames();
    test.FindAllMeshRenderer();
    for (const Key key : {Key::Q, Key::E, Key::R}) {
        // Held for one frame and released for the next, so the three keys reach the helper as
        // separate presses.
        Input::InjectKey(key, true);
        RunFrames();
        Input::InjectKey(key, false);
        RunFrames();
    }
    EXPECT_FALSE(renderer.IsEnabled());
    EXPECT_EQ(renderer.Shadows, ShadowCasting::Off);
    EXPECT_FALSE(renderer.ReceiveShadows);
}

} // namespace
} // namespace gm
