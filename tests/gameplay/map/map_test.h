#pragma once

#include "gameplay/map/briefing/map_ui_brieffing.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/map/map_ui.h"
#include "gameplay/map/planet/map_planet.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/tutorial/tutorial_step.h"
#include "lab/driver/player.h"
#include "support/game_test.h"

namespace gm {

// The map scene of a player past the tutorial, with a finger.
class MapTest : public GameTest {
public:
    using Record = Progress::Levels::PackClass::LevelClass;

    MapTest() {
        Progress::Game& game = Progress::game();
        tutorial::SkipToTheEndInThisRun(game);
        game.Tutorial_Players_CinematicShowed = game.Tutorial_Players_CinematicAtMapShowed = true;
        game.Tutorial_RocketDestroy_Cinematic_Compleate = true;
        game.RateUs_Shows = 1; // the prompt would cover the map
    }

protected:
    // Waits until its panels are set up.
    void OpenMap() {
        Game::LoadScene(Game::Scenes::Map, Game::GameState::Map);
        ASSERT_TRUE(RunUntilScene("map_v2"));
        RunSeconds(1);
    }

public:
    static Map_Controller& map() { return *Map_Controller::Instance(); }
    static Map_UI& ui() { return *map().UI; }
    static Map_Planet& planet() { return *map().GetCurrentPlanet(); }
    static Record& record(int pack, int level) { return *Progress::levels().GetLevel(pack, level); }

    // Won, so that the levels it opens may be played.
    static void Win(int pack, int level) {
        Record& won = record(pack, level);
        won.Locked = false;
        won.Complate = true;
        won.StarsCurrent = won.StageMax =
            static_cast<int>(LevelsConfig::Instance().GetLevelInfo(pack, level)->Stages.size());
        won.isShowedPanelNextLevel = true;
        for (const auto& opened : LevelsConfig::Instance().GetLevelInfo(pack, level)->LevelsToOpen)
            record(opened.Pack, opened.Level).Locked = false;
    }

    // Where a level's badge is on the screen.
    static Vec2 ScreenPointOf(int pack, int level);

protected:
    Player person{*this};
};

} // namespace gm
