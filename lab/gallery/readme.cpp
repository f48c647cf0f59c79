// The picture at the top of the README: a level of the campaign in play, small enough to sit in the repository.

#include "gameplay/config/game_constants.h"
#include "gameplay/game/game.h"
#include "gameplay/game/splash_controller.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/save/progress_game.h"
#include "lab/gallery/exhibit.h"

namespace gm::lab {
namespace {

constexpr int kPack = 1, kLevel = 2;
constexpr float kSecondsIntoPlay = 7; // the car is off the start and on its way through the town

void ShowCover(Studio& studio) {
    Splash_Controller::InitGame();
    Progress::game().Tutorial_StateID = GameConstants::instance().TutorialStateMax;
    Progress::game().Tutorial_Cocoon_Cinematic_Compleate = true;
    Game::LoadLevel(kPack, kLevel);
    const auto playing = [] { return Level_Controller::Instance() && *Level_Controller::IsGamePlay; };
    if (!studio.RunUntil(playing, 30))
        Log::Error("the level did not begin");
    studio.RunSeconds(kSecondsIntoPlay);
    studio.Shot("readme/cover");
}

const Registered<Exhibit> kCover("readme/cover", {ShowCover, 800, 450});

} // namespace
} // namespace gm::lab
