// A strip of frames of every film: the cinema's replays, the kidnapping scene, and the cocoon film as 1_1 plays it.

#include "engine/scene/scenes.h"
#include "gameplay/config/cinema_config.h"
#include "gameplay/game/game.h"
#include "gameplay/game/splash_controller.h"
#include "gameplay/save/progress_game.h"
#include "lab/gallery/exhibit.h"

namespace gm::lab {
namespace {

constexpr int kFrames = 9;
constexpr int kFramesApart = 55; // about nine seconds of film on a sheet

void ShowReplays(Studio& studio) {
    Splash_Controller::InitGame();
    for (const CinemaConfig::Cinematic& film : CinemaConfig::instance().cinematics) {
        Scenes::Load(film.sceneName);
        studio.RunFrames(2);
        studio.Strip("cinematics/" + film.sceneName, kFrames, kFramesApart);
    }
}

void ShowKidnapping(Studio& studio) {
    Splash_Controller::InitGame();
    Scenes::Load("gator_ufo_cinematic");
    studio.RunFrames(2);
    studio.Strip("cinematics/gator_ufo_cinematic", kFrames, kFramesApart);
}

void ShowCocoonInLevel(Studio& studio) {
    Splash_Controller::InitGame();
    Progress::game().Tutorial_Cocoon_Cinematic_Compleate = false;
    Game::LoadLevel(1, 1);
    studio.RunFrames(90);
    studio.Strip("cinematics/level_1_1_cocoon", kFrames, 50);
}

const Registered<Exhibit> kReplays("cinematics/replays", {ShowReplays});
const Registered<Exhibit> kKidnapping("cinematics/kidnapping", {ShowKidnapping});
const Registered<Exhibit> kCocoon("cinematics/cocoon", {ShowCocoonInLevel});

} // namespace
} // namespace gm::lab
