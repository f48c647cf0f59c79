// A strip of frames of every film: the cinema's replays, the kidnapping scene, the cocoon film as 1_1 plays it, and
// the bosses' entrances as their levels play them.

#include "engine/scene/scenes.h"
#include "gameplay/config/cinema_config.h"
#include "gameplay/game/game.h"
#include "gameplay/game/splash_controller.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/tutorial/hud_skip_tutorial_panel.h"
#include "gameplay/tutorial/hud_tutorial.h"
#include "gameplay/tutorial/tutorial_start_level.h"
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

// The first level's two films: the saucer's arrival, and its pass that drops the first pair.
void ShowFirstLevel(Studio& studio) {
    Splash_Controller::InitGame();
    Game::LoadLevel(0, 0, Game::Scenes::LevelTutorial);
    studio.RunFrames(20);
    studio.Strip("cinematics/level_0_0_arrival", kFrames, kFramesApart);
    const Ref<Tutorial_StartLevel> script = FindComponent<Tutorial_StartLevel>();
    script->OnCinemEnd_Gizmo_01();
    studio.RunFrames(30);
    FindComponent<HUD_SkipTutorialPanel>(Include::Inactive)->OnPressNo();
    studio.RunSeconds(1.5f);
    FindComponent<HUD_Tutorial>(Include::Inactive)->Controlls_State_Skip();
    studio.RunSeconds(14.8f); // the countdown and the free drive
    studio.Strip("cinematics/level_0_0_saucer_pass", kFrames, 40);
}

// Each boss makes its entrance as its own level begins, before the countdown.
void ShowBossIntrosInLevel(Studio& studio) {
    Splash_Controller::InitGame();
    for (const auto [pack, level] : {std::pair{1, 6}, std::pair{1, 18}, std::pair{2, 10}}) {
        Game::LoadLevel(pack, level);
        studio.RunFrames(90);
        studio.Strip(fmt::format("cinematics/level_{}_{}_boss_intro", pack, level), kFrames, 45);
    }
}

const Registered<Exhibit> kFirstLevel("cinematics/first_level", {ShowFirstLevel});
const Registered<Exhibit> kBossIntros("cinematics/boss_intros", {ShowBossIntrosInLevel});
const Registered<Exhibit> kReplays("cinematics/replays", {ShowReplays});
const Registered<Exhibit> kKidnapping("cinematics/kidnapping", {ShowKidnapping});
const Registered<Exhibit> kCocoon("cinematics/cocoon", {ShowCocoonInLevel});

} // namespace
} // namespace gm::lab
