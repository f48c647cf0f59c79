// The cinema on the real map, by taps: the ten rewards of a line taken one after another as each wait runs out, and
// every film of the replay list watched to its end.

#include "engine/scene/scenes.h"
#include "gameplay/cinematics/cinematic_for_cinema.h"
#include "gameplay/config/cinema_config.h"
#include "gameplay/map/map_test.h"
#include "gameplay/save/progress_cinema.h"
#include "gameplay/shop/reward_unboxing_controller.h"
#include "gameplay/tutorial/cinema/map_ui_cinema_cinematic.h"
#include "gameplay/tutorial/map_ui_cinema.h"

namespace gm {
namespace {

class CinemaOnTheMap : public MapTest {
protected:
    CinemaOnTheMap() { Progress::levels().GetLevel(1, 5)->StarsCurrent = 1; }

    void OpenCinema() {
        OpenMap();
        person.Tap("CinemaSide_But");
        RunSeconds(1);
    }

    static int Taken() { return Progress::cinema().CollectedPanelsCount; }

    // Whatever the reward, the presentation is closed as a player would.
    void CloseThePresentation() {
        for (int taps = 0; taps < 10 && RewardUnboxingController::IsPresenting(); ++taps) {
            for (const char* button : {"TAKE", "OPEN", "CLOSE"}) {
                if (person.CanPress(button)) {
                    person.Tap(button);
                    break;
                }
            }
            RunSeconds(1.5f);
        }
    }

    static std::string TakeOf(int panel) { return fmt::format("CinemaTakeVIP_{}", panel); }
};

TEST_F(CinemaOnTheMap, TheTenRewardsAreTakenOneByOneOnTheirTimer) {
    // A VIP player has a take button of his own and no video to wait for.
    Progress::game().VIP_Active = true;
    Progress::game().VIP_BuyTime = Game::timeNow();
    OpenCinema();
    const CinemaConfig& config = CinemaConfig::instance();
    for (int panel = 0; panel < Progress::Cinema::kPanelCount; ++panel) {
        if (panel > 0) {
            EXPECT_FALSE(person.CanPress(TakeOf(panel))) << "panel " << panel << " waits after the last take";
            AdvanceClock(TimeSpan::FromMinutes(config.Panels.at(panel).MinutesToUnlock));
            RunSeconds(1.5f); // its countdown sees the time come
        }
        ASSERT_TRUE(person.CanPress(TakeOf(panel))) << "panel " << panel << "\n" << person.DescribeWidgets();
        if (panel + 1 < Progress::Cinema::kPanelCount)
            EXPECT_FALSE(person.CanPress(TakeOf(panel + 1))) << "one panel at a time";
        person.Tap(TakeOf(panel));
        RunSeconds(1.5f);
        CloseThePresentation();
        EXPECT_EQ(Taken(), panel + 1);
        ASSERT_TRUE(RunUntil([] { return Map_Controller::Instance()->UI->Cinema->IsShowed(); }, 5))
            << "the line comes back after panel " << panel;
    }
    AdvanceClock(TimeSpan::FromMinutes(90));
    RunSeconds(1.5f);
    EXPECT_FALSE(Progress::cinema().IsPaneTimeEnd()) << "the line is done";
    EXPECT_FALSE(person.CanPress(TakeOf(Progress::Cinema::kPanelCount - 1)));
}

// Each replay adds its scene, plays to the film's own end, and leaves the list as it found it.
TEST_F(CinemaOnTheMap, EveryFilmReplaysToItsEnd) {
    for (Progress::Cinema::Cinematic& film : Progress::cinema().cinematics)
        film.isUnlocked = true;
    OpenCinema();
    person.Tap("CinemaTab_FILMS");
    RunSeconds(1);
    const Ref<Map_UI_Cinema> cinema = Map_Controller::Instance()->UI->Cinema;
    ASSERT_EQ(cinema->Cinematics().size(), CinemaConfig::instance().cinematics.size());
    for (const Ref<Map_UI_Cinema_Cinematic>& entry : cinema->Cinematics()) {
        const std::string scene = entry->Data().sceneName;
        person.Tap(scene + "/watch");
        ASSERT_TRUE(RunUntil([&scene] { return Scenes::IsLoaded(scene); }, 2)) << scene;
        EXPECT_FALSE(cinema->IsShowed()) << scene;
        ASSERT_TRUE(RunUntil([&cinema] { return cinema->IsShowed(); }, 60)) << scene << " ends by itself";
        RunFrames(2);
        EXPECT_FALSE(Scenes::IsLoaded(scene)) << scene;
        RunSeconds(0.6f);
    }
}

// Taking a reward from the line brings the map's side buttons back beside the panel; a film watched next must not
// have them over it, nor let a press of them leave the map in the middle of it.
TEST_F(CinemaOnTheMap, AFilmAfterARewardHasNoMapButtonsOverIt) {
    Progress::game().VIP_Active = true;
    Progress::game().VIP_BuyTime = Game::timeNow();
    for (Progress::Cinema::Cinematic& film : Progress::cinema().cinematics)
        film.isUnlocked = true;
    OpenCinema();
    person.Tap(TakeOf(0));
    RunSeconds(1.5f);
    CloseThePresentation();
    ASSERT_TRUE(RunUntil([] { return Map_Controller::Instance()->UI->Cinema->IsShowed(); }, 5));
    person.Tap("CinemaTab_FILMS");
    RunSeconds(1);
    const std::string scene = CinemaConfig::instance().cinematics.front().sceneName;
    person.Tap(scene + "/watch");
    ASSERT_TRUE(RunUntil([&scene] { return Scenes::IsLoaded(scene); }, 2));
    RunSeconds(1);
    for (const char* button : {"GARAGE", "SHOP", "DAILY", "WEEKLY", "PLACES", "CINEMA"})
        EXPECT_FALSE(person.CanPress(button)) << button;
}

// A press that comes in the frame a replay ends is ignored: the film's scene is unloaded a frame later, and a replay
// started meanwhile lost its scene with it.
TEST_F(CinemaOnTheMap, NoReplayStartsUntilTheLastOnesSceneIsGone) {
    for (Progress::Cinema::Cinematic& film : Progress::cinema().cinematics)
        film.isUnlocked = true;
    OpenCinema();
    Map_UI_Cinema& cinema = *Map_Controller::Instance()->UI->Cinema;
    const std::string scene = CinemaConfig::instance().cinematics.front().sceneName;
    cinema.ShowCinematic(scene);
    ASSERT_TRUE(RunUntil([&scene] { return Scenes::IsLoaded(scene); }, 2));
    RunSeconds(0.5f);
    cinema.OnCinematicEnd(); // the skip
    cinema.ShowCinematic(scene);
    RunFrames(2);
    EXPECT_FALSE(Scenes::IsLoaded(scene));
    EXPECT_TRUE(cinema.IsShowed());
    cinema.ShowCinematic(scene);
    EXPECT_TRUE(RunUntil([&scene] { return Scenes::IsLoaded(scene); }, 2)) << "once it is gone";
}

} // namespace
} // namespace gm
