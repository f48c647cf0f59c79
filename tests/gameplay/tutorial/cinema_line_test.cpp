// The cinema's reward line: a panel is taken only in its turn and after its wait, every kind counts its panel, and a
// redrawn line shows what it pays.

#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "gameplay/config/cinema_config.h"
#include "gameplay/save/progress_cinema.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/tutorial/cinema/map_ui_cinema_panel.h"
#include "gameplay/tutorial/map_ui_cinema.h"
#include "support/game_test.h"

namespace gm {
namespace {

// Builds a cinema out of bare nodes, with just the animators and labels set below. The tests press
// panels through Take_Press, move the game clock, and read the result from the saved count, which
// is also the index of the panel whose turn it is.
class CinemaLineTest : public GameTest {
protected:
    CinemaLineTest() {
        Progress::game().VIP_Active = true; // the video is granted at once
        Node& root = Template("cinema", [](Node& node) {
                         auto& cinema = node.Add<Map_UI_Cinema>();
                         cinema.switchAnimator = node.AddChild("pages").Add<Animator>();
                         for (int i = 0; i < Progress::Cinema::kPanelCount; ++i) {
                             Node& tile = node.AddChild("panel");
                             auto& panel = tile.Add<Map_UI_Cinema_Panel>();
                             panel.StateAnimator = tile.Add<Animator>();
                             panel.RewardCount_Text = tile.AddChild("count").Add<Label>();
                             cinema.Panels.push_back(panel);
                         }
                     }).Instantiate();
        RunFrames(2);
        cinema = root.Get<Map_UI_Cinema>();
    }

    Map_UI_Cinema_Panel& Panel(int index) { return *cinema->Panels[index]; }
    static int Taken() { return Progress::cinema().CollectedPanelsCount; }
    // Leaves panel 0 a single reward and points its saved index at it, since an index kept from a
    // longer list would lie past the end. Call it before Show, so that the line is drawn with the
    // new reward.
    static void PayOnPanel0(RewardKind kind, int count, int id = -1) {
        CinemaConfig::instance().Panels.at(0).Rewards = {{.Type = kind, .RewardCount = count, .RewardID = id}};
        Progress::cinema().RewardsIndex.at(0) = 0;
    }

    Ref<Map_UI_Cinema> cinema;
};

TEST_F(CinemaLineTest, APanelIsTakenInItsTurnAfterItsWait) {
    cinema->Show(Map_UI_Cinema::Tab::cinema);
    Panel(1).Take_Press();
    EXPECT_EQ(Taken(), 0) << "not its turn";
    Panel(0).Take_Press();
    EXPECT_EQ(Taken(), 1);
    Panel(1).Take_Press();
    EXPECT_EQ(Taken(), 1) << "its wait is not over";
    // The extra minute puts the clock clearly past the wait, so the result does not hang on the
    // exact moment.
    AdvanceClock(TimeSpan::FromMinutes(CinemaConfig::instance().Panels.at(1).MinutesToUnlock + 1));
    Panel(1).Take_Press();
    EXPECT_EQ(Taken(), 2);
}

TEST_F(CinemaLineTest, NothingIsTakenPastTheLinesEnd) {
    // The count is now one past the last index, so no panel has its turn.
    Progress::cinema().CollectedPanelsCount = Progress::Cinema::kPanelCount;
    AdvanceClock(TimeSpan::FromMinutes(90));
    for (int i = 0; i < Progress::Cinema::kPanelCount; ++i)
        Panel(i).Take_Press();
    // Called directly rather than by a panel's press, so the cinema itself has to refuse it too.
    cinema->RewardTake();
    EXPECT_EQ(Taken(), Progress::Cinema::kPanelCount);
}

TEST_F(CinemaLineTest, EveryKindCountsItsPanel) {
    const std::pair<RewardKind, int> kinds[] = {{RewardKind::Car, 1}, {RewardKind::GiftBox_Silver, 1}};
    for (const auto& [kind, id] : kinds) {
        PayOnPanel0(kind, 1, id);
        // Panel 0 gets its turn back for each kind, and the clock moves on because the take before
        // has started a wait.
        Progress::cinema().CollectedPanelsCount = 0;
        AdvanceClock(TimeSpan::FromMinutes(90));
        cinema->Show(Map_UI_Cinema::Tab::cinema);
        Panel(0).Take_Press();
        EXPECT_EQ(Taken(), 1) << EnumName(kind);
    }
}

TEST_F(CinemaLineTest, ARedrawnLineShowsWhatItPays) {
    cinema->Show(Map_UI_Cinema::Tab::cinema);
    // Changed after the first draw, so the label is out of date until the reset time has passed
    // and Show draws the line again. A single entry leaves one reward to pick, hence "+77".
    CinemaConfig::instance().Panels.at(0).Rewards = {{.Type = RewardKind::Ruby, .RewardCount = 77}};
    AdvanceClock(TimeSpan::FromHours(CinemaConfig::instance().HoursToResetPanels + 1));
    cinema->Show(Map_UI_Cinema::Tab::cinema);
    EXPECT_EQ(Panel(0).RewardCount_Text->Text(), "+77");
}

// The tab opens two frames after the panel; a press during the half-second switch, or on the open tab, is ignored.
TEST_F(CinemaLineTest, TabsSwitchOneAtATime) {
    const auto onFilms = [this] { return cinema->switchAnimator->GetBool("is_ON"); };
    cinema->Show(Map_UI_Cinema::Tab::cinematics);
    RunFrames(3);
    EXPECT_TRUE(onFilms());
    RunSeconds(0.6f);
    cinema->CinemaCategories_Press(Map_UI_Cinema::Tab::cinema);
    // Comes with no frame run since the press above, so the switch back to the rewards is still
    // under way.
    cinema->CinemaCategories_Press(Map_UI_Cinema::Tab::cinematics);
    EXPECT_FALSE(onFilms()) << "a press during the switch";
    RunSeconds(0.6f);
    cinema->CinemaCategories_Press(Map_UI_Cinema::Tab::cinematics);
    EXPECT_TRUE(onFilms());
}

} // namespace
} // namespace gm
