// The first level, as a new player meets it: its hints, the offer to skip, and the script's steps.

#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/game/game.h"
#include "gameplay/hud/controls/control_type.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_settings.h"
#include "gameplay/tutorial/first_level_driver.h"
#include "gameplay/tutorial/hud_skip_tutorial_panel.h"
#include "gameplay/tutorial/hud_tutorial.h"
#include "gameplay/tutorial/tutorial_start_level.h"
#include "gameplay/tutorial/tutorial_step.h"
#include "lab/driver/player.h"
#include "support/game_test.h"

namespace gm {
namespace {

TEST(SkipTutorialTimer, ReadsWholeSecondsWithHalvesToEven) {
    const std::pair<float, const char*> cases[] = {{10, "(10)"},  {9.5f, "(10)"}, {9.49f, "(9)"},
                                                   {8.5f, "(8)"}, {0.5f, "(0)"},  {0.2f, "(0)"}};
    for (const auto& [left, text] : cases)
        EXPECT_EQ(HUD_SkipTutorialPanel::TimerText(left), text) << left;
}

// The overlay on its own, as the HUD makes it.
class TutorialOverlayTest : public GameTest {
protected:
    TutorialOverlayTest() {
        Node& root = Templates::Load("tutorial_HUD").Instantiate();
        RunFrames(2);
        overlay = root.GetInChildren<HUD_Tutorial>(Include::Inactive);
        skip = root.GetInChildren<HUD_SkipTutorialPanel>(Include::Inactive);
    }

    Ref<HUD_Tutorial> overlay;
    Ref<HUD_SkipTutorialPanel> skip;
    int ends = 0;
};

TEST_F(TutorialOverlayTest, EachHintEndsOnce) {
    overlay->StartGizmo_Start([this] { ++ends; }, 4);
    RunSeconds(1);
    overlay->StartGizmo_Start_Skip();
    RunSeconds(6);
    overlay->StartGizmo_Start_Skip();
    RunSeconds(2);
    EXPECT_EQ(ends, 1) << "the gizmo: skipped, then its time ran out, then skipped again";

    overlay->Controlls_State(2, [this] { ++ends; }, 0);
    RunSeconds(30);
    EXPECT_EQ(ends, 1) << "a lesson's hint waits for the player";
    overlay->Controlls_State_Skip();
    overlay->Controlls_State_Skip();
    RunSeconds(2);
    EXPECT_EQ(ends, 2);
}

TEST_F(TutorialOverlayTest, TheChoiceGivesThePickOrScheme1) {
    int chosen = -1;
    overlay->ChengControlls([&chosen](int scheme) { chosen = scheme; });
    RunFrames(2);
    overlay->ChengControlls_Compleate();
    overlay->ChengControlls_Compleate();
    RunSeconds(1);
    EXPECT_EQ(chosen, 1);
    overlay->ChengControlls([&chosen](int scheme) { chosen = scheme; });
    overlay->ChengControll_ID(2);
    overlay->ChengControlls_Compleate();
    RunSeconds(1);
    EXPECT_EQ(chosen, 2);
}

// Each tile of the choice, pressed as a player would, gives the scheme that its name says.
TEST_F(TutorialOverlayTest, EachTileGivesTheSchemeItNames) {
    Player person{*this};
    const std::pair<const char*, int> tiles[] = {
        {"CLASSIC", ControlType::kClassic}, {"STANDARD", ControlType::kStandard}, {"JOYSTICK", ControlType::kJoystick}};
    for (const auto& [tile, scheme] : tiles) {
        int chosen = -1;
        overlay->ChengControlls([&chosen](int picked) { chosen = picked; });
        RunSeconds(1);
        person.Tap(tile);
        person.Tap("Choice_OK");
        RunSeconds(1);
        EXPECT_EQ(chosen, scheme) << tile;
    }
}

TEST_F(TutorialOverlayTest, SkipPanelAnswersOnce) {
    int yes = 0, no = 0;
    skip->onPressYes.Add([&yes] { ++yes; });
    skip->onPressNo.Add([&no] { ++no; });
    skip->Show();
    RunSeconds(skip->timeToAutoSeleceChoice + 1);
    EXPECT_EQ(no, 1) << "the countdown answers no";
    EXPECT_EQ(Progress::game().Tutorial_StateID, tutorial::kCheckGarage);

    skip->Show();
    RunSeconds(1);
    skip->OnPressYes();
    RunSeconds(skip->timeToAutoSeleceChoice + 1);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 1) << "a yes stops the countdown";
    EXPECT_TRUE(Progress::game().isSkippedTutorial);
    EXPECT_EQ(Progress::game().Tutorial_StateID, GameConstants::instance().TutorialStateMax);
}

// From the show clip's event, the countdown reads whole seconds, and answers no on the frame that its time runs out,
// not one later.
TEST_F(TutorialOverlayTest, SkipCountdownAnswersOnItsLastFrame) {
    int no = 0;
    skip->onPressNo.Add([&no] { ++no; });
    skip->AnimEvent_OnShowPanelChoise();
    constexpr int kFps = Time::kFramesPerSecond;
    const std::pair<int, const char*> reads[] = {
        {kFps / 2 - 1, "(10)"}, {kFps / 2 + 2, "(9)"}, {kFps * 9 + kFps / 2 + 2, "(0)"}, {kFps * 10 - 1, "(0)"}};
    int ran = 0;
    for (const auto& [frame, text] : reads) {
        RunFrames(frame - ran);
        ran = frame;
        EXPECT_EQ(skip->txtTimer->Text(), text) << "frame " << frame;
    }
    EXPECT_EQ(no, 0);
    RunFrames(1);
    EXPECT_EQ(no, 1) << "ten seconds after the event";
    EXPECT_EQ(skip->txtTimer->Text(), "");
}

// The level "0_0" as start-up loads it for a new player.
class FirstLevelTest : public GameTest {
protected:
    FirstLevelTest() {
        Game::LoadLevel(0, 0, Game::Scenes::LevelTutorial);
        EXPECT_TRUE(RunUntil([] { return IsScriptReady(); }, 20));
        script = FindComponent<Tutorial_StartLevel>();
        RunFrames(10);
    }

    static bool IsScriptReady() {
        const Ref<Level_Controller> level = Level_Controller::Instance();
        return level && level->Player && FindComponent<Tutorial_StartLevel>();
    }

    static Car_Player& car() { return *Level_Controller::Instance()->Player; }

    // Past the opening, the first lesson, the countdown and the free drive, and with the saucer's film skipped, to
    // the turbo lesson's card.
    void ReachTurboCard() {
        script->OnCinemEnd_Gizmo_01();
        script->Controlls_State1_End();
        ASSERT_TRUE(RunUntil([] { return *Level_Controller::IsGamePlay; }, 10));
        ASSERT_TRUE(RunUntil([this] { return person.CanPress("CinematicSkip_But"); }, 20)) << "the saucer comes";
        person.Tap("CinematicSkip_But");
        ASSERT_TRUE(RunUntil([this] { return person.CanPress("Lesson_But_is_STEP2"); }, 5));
    }

    // The card answered: the turbo lesson's pair.
    void ReachTurboLesson() {
        ReachTurboCard();
        script->Controlls_State2_End();
        RunFrames(5);
    }

    Ref<Tutorial_StartLevel> script;
    Player person{*this};
};

// A skip of the saucer's film in its last frame: the film's own end must not put the car back a second time.
TEST_F(FirstLevelTest, SkipAndEndRunTheStepOnce) {
    script->OnCinemEnd_Gizmo_01(); // the letterbox's skip, then the gizmo's own end
    ReachTurboLesson();
    car().node().SetPosition(car().node().Position() + Vec3{6, 0, 0});
    const Vec3 moved = car().node().Position();
    script->FinCinematic(); // the skipped film's own end
    RunFrames(2);
    EXPECT_TRUE(IsNear(car().node().Position(), moved, 0.5f));
}

TEST_F(FirstLevelTest, TheKeyboardsTurboPassesTheTurboLesson) {
    ReachTurboLesson();
    EXPECT_FALSE(car().CanGo);
    person.Press(Key::X, 0.3f);
    RunFrames(5);
    EXPECT_TRUE(car().CanGo);
}

// The key reaches the car though no turbo button is on screen yet: the car must keep its place under the card.
TEST_F(FirstLevelTest, TheTurboKeyWaitsForTheLessonsCard) {
    ReachTurboCard();
    const Vec3 start = car().node().Position();
    person.Press(Key::X, 1);
    RunFrames(10);
    EXPECT_FALSE(car().IsTurboInWork());
    EXPECT_TRUE(IsNear(car().node().Position(), start, 0.5f));
    EXPECT_TRUE(person.CanPress("Lesson_But_is_STEP2")) << "the card still waits";
}

// Keeping the scheme at the choice wins at once.
TEST_F(FirstLevelTest, KeepingTheSchemeWins) {
    ReachTurboLesson();
    Progress::settings().TypeControll = 1;
    script->OnChengControlls(1);
    EXPECT_TRUE(RunUntil([] { return Level_Controller::Instance()->HasEnded(); }, 5));
}

// A new player's first minutes, by input alone: the hints are answered, and the car is steered into each enemy.
class FirstLevelJourney : public FirstLevelTest, public testing::WithParamInterface<bool> {};

TEST_P(FirstLevelJourney, EndsInTheResults) {
    const bool skips = GetParam();
    FirstLevelDriver driver(*this, person);
    ASSERT_TRUE(driver.PlayToTheEnd(skips)) << "killed " << script->CountKilledEnemies();
    EXPECT_EQ(script->CountKilledEnemies(), skips ? 2 : 6);
    EXPECT_EQ(Progress::game().isSkippedTutorial, skips);
    EXPECT_EQ(Progress::settings().TypeControll, skips ? 1 : 2);
    ASSERT_TRUE(RunUntil([this] { return person.CanPress("TakeReward_But"); }, 30));
    person.Tap("TakeReward_But");
    EXPECT_TRUE(Progress::game().Tutorial_StartLevel_Compleate);
}

INSTANTIATE_TEST_SUITE_P(Answers, FirstLevelJourney, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Skipped" : "Played"; });

} // namespace
} // namespace gm
