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

// A second request while the loading screen is on its way, a double tap or a tap on another button, is dropped: only
// the first destination arrives, with its own state and level. Once it begins to load, requests go through again.
TEST_F(GameFlow, ASceneOnItsWayIsNotLoadedASecondTime) {
    const auto toMap = [] { Game::LoadScene(Game::Scenes::Map, State::Map, false); };
    const auto toLevel = [] { Game::LoadLevel(1, 3); };
    struct Case {
        const char* Name;
        std::function<void()> First, Second;
        int FramesBetween;
        std::vector<std::string> Loaded;
        State Reached;
    };
    const std::vector<std::string> map{"Preloader", "map_v2"}, level{"Preloader", "1_3", "HUD_v1", "Level_System"};
    const Case cases[] = {
        {"a double tap", toMap, toMap, 0, map, State::Map},
        {"a level, then the map", toLevel, toMap, 0, level, State::Level},
        {"the map, then a level as the loading screen comes", toMap, toLevel, 1, map, State::Map},
        {"the map, then a level on the loading screen", toMap, toLevel, 2, map, State::Map},
    };
    for (const Case& c : cases) {
        Progress::levels().LastLoad_Pack = 1;
        Progress::levels().LastLoad_Level = 1;
        int announced = 0;
        const ListenerId token = Game::onSceneLoad->Add([&] { ++announced; });
        loaded.clear();
        c.First();
        RunFrames(c.FramesBetween);
        c.Second();
        RunFrames(10);
        Game::onSceneLoad->Remove(token);
        EXPECT_EQ(loaded, c.Loaded) << c.Name;
        EXPECT_EQ(announced, 1) << c.Name;
        EXPECT_EQ(*Game::currentState, c.Reached) << c.Name;
        EXPECT_EQ(*Game::currentGameScene, c.Reached == State::Map ? Game::Scenes::Map : Game::Scenes::Level) << c.Name;
        EXPECT_EQ(Progress::levels().LastLoad_Level, c.Reached == State::Map ? 1 : 3) << c.Name;
    }

    // A scene loaded directly, as a restart loads the splash, replaces the one on its way, which neither lands on it
    // later nor holds the next request back.
    loaded.clear();
    toMap();
    Game::LoadScene("gator_ufo_cinematic", State::Cinema);
    RunFrames(10);
    EXPECT_THAT(loaded, ElementsAre("gator_ufo_cinematic"));
    toMap();
    RunFrames(10);
    EXPECT_THAT(loaded, ElementsAre("gator_ufo_cinematic", "Preloader", "map_v2"));

    // The destination's own request as it starts, as the map's for the newcomer's film, is the next route.
    Scenes::Register("map_v2", [](Node&) { Game::LoadScene(Game::Scenes::gator_ufo, State::Map, true); });
    loaded.clear();
    toMap();
    ASSERT_TRUE(RunUntilScene("gator_ufo_cinematic"));
    EXPECT_THAT(loaded, ElementsAre("Preloader", "map_v2", "Preloader", "gator_ufo_cinematic"));
}

// A dropped request's caller has already left its notes for the scene it asked for: the map on its way opens what its
// own caller asked, and the garage's notes stay as they were.
TEST_F(GameFlow, ADroppedRequestLeavesNoNotesBehind) {
    Game& game = Game::Instance();
    game.openAfterLoadScene_Map = Game::OpenAfterLoadMap::RotateToLevelAndShowBrieffing;
    game.openAfterLoadScene_Map_Pack = 1;
    game.openAfterLoadScene_Map_Level = 3;
    Game::LoadScene(Game::Scenes::Map, State::Map, true);
    const Game::Notes asked = game.SceneNotes();
    RunFrames(1);

    game.openAfterLoadScene_Map = Game::OpenAfterLoadMap::DailyBonus; // a results screen's way to the garage
    game.openAfterLoadScene_Map_Pack = 2;
    game.openAfterLoadScene_Garage = Game::OpenAfterLoadGarage::Cars;
    game.selectCarAfterLoadGarage = 4;
    game.isPresentsCar = true;
    Game::LoadScene(Game::Scenes::Garage, State::Garage, true);
    EXPECT_EQ(Game::Notes(game.SceneNotes()), asked);
    EXPECT_EQ(game.openAfterLoadScene_Garage, Game::OpenAfterLoadGarage::None);
    ASSERT_TRUE(RunUntilScene("map_v2"));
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
