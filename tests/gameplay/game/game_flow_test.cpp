#include "gameplay/tutorial/tutorial_step.h"
#include "support/game_test.h"

#include "app/launch.h"
#include "engine/storage/preferences.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/game/game_funcs.h"
#include "gameplay/game/splash_controller.h"
#include "gameplay/save/progress_records.h"

namespace gm {
namespace {

using State = Game::GameState;
using testing::ElementsAre;

// The destinations are empty here: only the way to them is under test.
class GameFlow : public SavedGameTest {
protected:
    GameFlow() { EmptyTheDestinations(); }

    void EmptyTheDestinations() {
        for (const char* name : {"0_0", "1_3", "HUD_v1", "Level_System", "map_v2", "gator_ufo_cinematic"})
            Scenes::Register(name, [](Node&) {});
        loaded.clear();
        Scenes::Loaded().Add([this](const std::string& name) { loaded.push_back(name); });
    }

    void LaunchAgain() {
        Restart();
        InstallGame();
        EmptyTheDestinations();
        LaunchGame();
    }

    std::vector<std::string> loaded;
};

TEST_F(GameFlow, ANewPlayerReachesTheTutorialAndLaterStartsGoOnFromThere) {
    Preferences::SetInt("showGDPRads", 1);
    LaunchAgain();
    ASSERT_TRUE(RunUntilScene("0_0"));
    EXPECT_THAT(loaded, ElementsAre("Start", "Splash", "Preloader", "0_0", "HUD_v1", "Level_System"));
    EXPECT_EQ(*Game::currentGameScene, Game::Scenes::LevelTutorial);

    Progress::game().Tutorial_StartLevel_Compleate = true;
    Progress::game().CountUnboxedGiftBoxes = 1;
    LaunchAgain();
    ASSERT_TRUE(RunUntilScene("map_v2"));
    EXPECT_THAT(loaded, ElementsAre("Start", "Splash", "map_v2"));
    EXPECT_EQ(Game::Instance().Tutorial_StateID, GameConstants::instance().TutorialStateAfterOpenGiftBox);

    tutorial::SkipToTheEnd(Progress::game());
    Progress::game().Stars = GameConstants::instance().TutorialMinStarsToShowGatorUFOCinematic;
    LaunchAgain();
    ASSERT_TRUE(RunUntilScene("gator_ufo_cinematic"));
    EXPECT_EQ(*Game::currentState, State::None);
}

TEST_F(GameFlow, ASceneChangeAnnouncesItselfAndCancelsDelayedActions) {
    int announced = 0;
    Game::onSceneLoad->Add([&] { ++announced; });
    GameFuncs::Instance().DoActionAfterFrame(1, [] { ADD_FAILURE() << "ran after the scene change"; });
    Game::LoadScene(Game::Scenes::Map, State::Map, false);
    ASSERT_TRUE(RunUntilScene("map_v2"));
    EXPECT_THAT(loaded, ElementsAre("Preloader", "map_v2"));
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(*Game::previousState, State::Map);
}

TEST_F(GameFlow, ALevelWithoutASceneGetsNoHud) {
    LevelsConfig::Instance().Packs[1].Levels[0].Level = 77;
    Progress::levels().GetLevel(1, 1)->Level = 77;
    Game::LoadLevel(1, 77);
    RunFrames(10);
    ExpectError("1_77 scene doesn't exists!");
    EXPECT_THAT(loaded, ElementsAre("Preloader"));
}

// Each side is divided and truncated on its own: a wide screen's width is not worked out from its height.
TEST_F(GameFlow, LevelsAreDrawnAtTheirQualitysShareOfTheNativeSize) {
    Screen::Resize(2400, 1080);
    using Size = std::pair<int, int>;
    const auto drawn = [] { return Size{Screen::RenderSize().Width, Screen::RenderSize().Height}; };
    for (const auto [quality, size] : {std::pair{0, Size{1411, 635}}, {1, Size{1846, 830}}, {2, Size{2181, 981}}}) {
        Splash_Controller::InitGame();
        Progress::settings().LevelQuality = quality;
        Game::LoadLevel(1, 3);
        RunFrames(10);
        EXPECT_EQ(drawn(), size) << "quality " << quality;
    }
    Progress::settings().LevelQuality = 1;
    Game::LoadScene(Game::Scenes::Map, State::Map, false);
    ASSERT_TRUE(RunUntilScene("map_v2"));
    EXPECT_EQ(drawn(), Size(2181, 981));
}

TEST_F(GameFlow, TheClockWaitsForTheTimeAndStandsInAPause) {
    Restart();
    InstallGame();
    Splash_Controller::InitGame();
    EXPECT_EQ(Game::timeNow().Calendar().Year, 1);
    RunSeconds(10);
    EXPECT_NEAR((Game::timeNow() - DateTime::UtcNow()).TotalSeconds(), 0, 0.05);

    Time::SetScale(0);
    RunSeconds(3);
    EXPECT_NEAR((Game::timeNow() - DateTime::UtcNow()).TotalSeconds(), -3, 0.05);
}

TEST_F(GameFlow, GoingToTheBackgroundDropsNotificationsThatAreOver) {
    Progress::Game& game = Progress::game();
    game.RecordNotification(0, "Daily reward available!", 1);
    game.RecordGiftBoxNotification(GiftBoxesConfig::GiftBox::GiftBox_Type::Golden, 60);
    game.LocalNotifications[1].id = game.IdNotifiBox = 4321;
    RunSeconds(2);
    engine().SetPaused(true);
    engine().SetPaused(false);
    ASSERT_EQ(game.LocalNotifications.Count(), 1);
    EXPECT_NE(game.IdNotifiBox, 4321);
    EXPECT_EQ(game.IdNotifiBox, game.LocalNotifications[0].id);
}

} // namespace
} // namespace gm
