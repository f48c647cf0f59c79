// The campaign player's trip from the map to the launch pad: by the film of the rocket shot down when it is due, else
// by the rocket on the planet, and back to a map that shows the rocket as the pad left it.

#include "gameplay/game/game.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/tutorial/tutorial_step.h"
#include "lab/driver/launch_pad_visit.h"
#include "support/game_test.h"

namespace gm::lab {
namespace {

class LaunchPadVisit : public GameTest {
protected:
    LaunchPadVisit() {
        Progress::Game& game = Progress::game();
        tutorial::SkipToTheEndInThisRun(game);
        game.Tutorial_Players_CinematicShowed = game.Tutorial_Players_CinematicAtMapShowed = true;
        game.Tutorial_RocketDestroy_Cinematic_Compleate = true;
    }

    PadVisit Visit() {
        Game::LoadScene(Game::Scenes::Map, Game::GameState::Map);
        return VisitLaunchPad(*this, person);
    }

    static Progress::Game::RocketPart& part(int id) { return *Progress::game().GetRocketPart(id); }

    Player person{*this};
};

TEST_F(LaunchPadVisit, TheFilmOfTheRocketShotDownLeadsToThePadWhereTheFirstPartGoesOn) {
    Progress::game().Tutorial_RocketDestroy_Cinematic_Compleate = false;
    Progress::levels()
        .GetLevel(Map_Controller::kRocketTrigger.Pack, Map_Controller::kRocketTrigger.Level)
        ->StageCurrent = 1;
    const PadVisit visit = Visit();
    EXPECT_EQ(visit.Trouble, "");
    EXPECT_TRUE(visit.HasSeenRocketFall);
    EXPECT_TRUE(visit.HasReachedPad);
    EXPECT_EQ(visit.Installed, 1);
    EXPECT_TRUE(part(1).IsInstalled);
    EXPECT_FALSE(visit.IsRestoredOnMap) << "the other parts are still out on the levels";
}

// With the rest on the rocket, the last part found is taken there through the rocket on the planet, which the player
// turns the planet to find, and the map then shows the rocket whole.
TEST_F(LaunchPadVisit, TheLastPartFoundMakesTheRocketWholeOnTheMap) {
    for (Progress::Game::RocketPart& each : Progress::game().RocketParts)
        each.IsFound = each.IsInstalled = true;
    const int last = static_cast<int>(Progress::game().RocketParts.size());
    part(last).IsInstalled = false;
    const PadVisit visit = Visit();
    EXPECT_EQ(visit.Trouble, "");
    EXPECT_FALSE(visit.HasSeenRocketFall);
    EXPECT_EQ(visit.Installed, 1);
    EXPECT_EQ(visit.OnRocket, visit.Parts);
    EXPECT_TRUE(visit.IsRestoredOnMap);
}

} // namespace
} // namespace gm::lab
