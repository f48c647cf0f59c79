#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "gameplay/game/game.h"
#include "gameplay/hud/controls/control_type.h"
#include "gameplay/hud/controls/hud_controlls.h"
#include "gameplay/hud/hud_controller.h"
#include "gameplay/hud/hud_facade.h"
#include "gameplay/hud/hud_pause_v2.h"
#include "gameplay/hud/hud_set_resources.h"
#include "gameplay/level/revive_level.h"
#include "gameplay/map/settings/map_ui_settings_controlls.h"
#include "gameplay/save/progress_settings.h"
#include "gameplay/tutorial/hud_tutorial.h"
#include "lab/driver/player.h"
#include "support/level_test.h"
#include "support/setting_effects.h"

namespace gm {
namespace {

class PausePanelTest : public LevelTest {
protected:
    Player person{*this};
};

// The chooser turns one page at a time, with its clip in between, and the scheme changes only on resume.
TEST_F(PausePanelTest, TheSchemeChosenInThePauseIsTheOneOnScreenAfterIt) {
    Progress::settings().TypeControll = ControlType::kStandard;
    StartLevel();
    HUD_Controller& panel = *level().HUD->HUD;
    person.Tap("PauseButton");
    ASSERT_FALSE(*Level_Controller::IsGamePlay);

    person.Tap("ControllRight_But");
    RunSeconds(0.5f);
    person.Tap("ControllRight_But");
    RunSeconds(0.5f);
    EXPECT_EQ(Progress::settings().TypeControll, ControlType::kClassic); // round from the last
    EXPECT_TRUE(panel.Controlls->node().IsActive());
    const Map_UI_Settings_Controlls& chooser = *level().HUD->Pause->Controlls;
    ASSERT_EQ(chooser.ControllAnim_CenterContainer->ChildCount(), 1);
    EXPECT_EQ(&chooser.ControllAnim_CenterContainer->Child(0), &*chooser.Panels[ControlType::kClassic]);

    person.Tap("ResumeBut");
    RunSeconds(0.6f);
    EXPECT_TRUE(*Level_Controller::IsGamePlay);
    EXPECT_TRUE(panel.ControllsGRM3->node().IsActive());
    EXPECT_FALSE(panel.Controlls->node().IsActive());
}

// The tutorial offers no choice of controls: its pause hides the whole card, not only the chooser in it.
TEST_F(PausePanelTest, HidingTheControlsTakesTheirCardAndTitleAlong) {
    StartLevel();
    person.Tap("PauseButton");
    HUD_Pause_v2& pause = *level().HUD->Pause;
    const auto isTitleShown = [&pause] {
        return std::ranges::any_of(pause.node().GetAllInChildren<Label>(), [](const Ref<Label>& label) {
            return label->TextKey() == "CONTROLS" && label->node().IsActive();
        });
    };
    ASSERT_TRUE(isTitleShown());
    pause.Controlls->node().SetActive(false); // as the pause does on the tutorial level
    EXPECT_FALSE(isTitleShown());
}

// The first level's hints stand still behind the pause, and nothing of theirs can be pressed over it.
TEST_F(PausePanelTest, ThePauseCoversTheFirstLevelsHints) {
    StartLevel();
    HUD_Controller& panel = *level().HUD->HUD;
    panel.InitTutorial();
    panel.Tutorial_Controller->Controlls_State(2, nullptr, 0); // the turbo lesson
    RunSeconds(1);
    ASSERT_TRUE(person.CanPress("GOT IT!"));
    level().HUD->PauseOpen();
    RunSeconds(1);
    EXPECT_FALSE(person.CanPress("GOT IT!"));
    EXPECT_TRUE(person.CanPress("ResumeBut"));
}

// The pause holds the same settings as the map, and each press there takes effect while the game stands.
TEST_F(PausePanelTest, EachSettingTakesEffectFromThePause) {
    StartLevel();
    person.Tap("PauseButton");
    ASSERT_FALSE(*Level_Controller::IsGamePlay);
    for (const SettingEffect& press : SharedSettingEffects()) {
        person.Tap(press.Widget);
        RunSeconds(0.4f);
        EXPECT_TRUE(press.Effect()) << press.Widget;
    }
}

// The row of takings closes up while the run has gathered nothing, rather than leaving a blank band in the panel.
TEST_F(PausePanelTest, TheTakingsTakeRoomOnlyOnceSomethingIsGathered) {
    StartLevel();
    const Node& takings = *level().HUD->Pause->Resources->Ruby_Obj->Parent();
    for (const int rubies : {0, 5}) {
        level().Currency = rubies;
        person.Tap("PauseButton");
        RunSeconds(0.6f);
        const Rect row = takings.Get<Widget>()->ScreenRect();
        EXPECT_EQ(row.Max.y - row.Min.y > 1, rubies > 0) << rubies << " rubies";
        person.Tap("ResumeBut");
        RunSeconds(0.6f);
    }
}

// Play begins 4.5 s after the HUD is set up; until then, and while a revive is offered, nothing pauses.
TEST_F(PausePanelTest, NothingPausesBeforePlayOrDuringARevive) {
    LoadLevel();
    const double setUp = Time::Now();
    level().HUD->PauseOpen();
    EXPECT_EQ(Time::Scale(), 1);
    ASSERT_TRUE(RunUntil([] { return *Level_Controller::IsGamePlay; }, 6));
    EXPECT_NEAR(Time::Now() - setUp, 4.5, 0.02);

    Kill(player(), nullptr);
    ASSERT_TRUE(RunUntil([] { return level().Revive->ReviveProcess; }));
    level().HUD->PauseOpen();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_NE(*Game::currentState, Game::GameState::Pause);
}

// The back key and a lost focus pause play; the back key in the pause resumes it. In states that have no way back (a
// panel over the results, the follow-us window) the key does nothing to the level.
TEST_F(PausePanelTest, TheBackKeyPausesAndResumesAndALostFocusPauses) {
    using State = Game::GameState;
    StartLevel();
    person.Back();
    RunFrames(2);
    EXPECT_EQ(*Game::currentState, State::Pause);
    EXPECT_EQ(Time::Scale(), 0);
    person.Back();
    RunSeconds(0.6f);
    EXPECT_EQ(*Game::currentState, State::Level);
    EXPECT_TRUE(*Level_Controller::IsGamePlay);

    engine().SetFocused(false);
    RunFrames(2);
    EXPECT_EQ(*Game::currentState, State::Pause);
    engine().SetFocused(true);
    person.Back();
    RunSeconds(0.6f);

    for (const State state : {State::FollowUs, State::Results, State::Lobby, State::None, State::Splash}) {
        Game::currentState = state;
        person.Back();
        RunFrames(2);
        EXPECT_EQ(*Game::currentState, state) << EnumName(state);
        EXPECT_EQ(Time::Scale(), 1) << EnumName(state);
    }
}

} // namespace
} // namespace gm
