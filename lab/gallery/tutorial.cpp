// The first level's hints and the skip panel, each over the level as the player meets it.

#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "gameplay/game/game.h"
#include "gameplay/game/splash_controller.h"
#include "gameplay/hud/hud_controller.h"
#include "gameplay/save/progress_cinema.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/tutorial/cinema/map_ui_cinema_panel.h"
#include "gameplay/tutorial/hud_skip_tutorial_panel.h"
#include "gameplay/tutorial/hud_tutorial.h"
#include "gameplay/tutorial/map_ui_cinema.h"
#include "lab/gallery/exhibit.h"

namespace gm::lab {
namespace {

constexpr int kSettle = 40; // frames for a hint to come in

// `prefix` starts the pictures' names.
void ShowOverlay(Studio& studio, const std::string& prefix) {
    Splash_Controller::InitGame();
    Game::LoadLevel(0, 0, Game::Scenes::LevelTutorial);
    studio.RunFrames(30);
    const Ref<HUD_Controller> panel = FindComponent<HUD_Controller>();
    panel->InitTutorial();
    HUD_Tutorial& overlay = *panel->Tutorial_Controller;
    overlay.StartGizmo_Start(nullptr, 100);
    studio.RunFrames(kSettle);
    studio.Shot(prefix + "1_gizmo");
    overlay.StartGizmo_Start_Skip();
    panel->SetTutorialCinematicLines(false); // the opening film is over when the lessons come
    studio.RunFrames(90);
    for (int lesson = 1; lesson <= 3; ++lesson) {
        overlay.Controlls_State(lesson, nullptr, 0);
        studio.RunFrames(kSettle);
        studio.Shot(prefix + std::to_string(lesson + 1) + "_lesson");
        overlay.Controlls_State_Skip();
        studio.RunFrames(60);
    }
    overlay.ChengControlls(nullptr);
    studio.RunFrames(kSettle);
    overlay.ChengControll_ID(2);
    studio.RunFrames(kSettle);
    studio.Shot(prefix + "5_choice");
    overlay.ChengControlls_Compleate();
    studio.RunFrames(60);
    const Ref<HUD_SkipTutorialPanel> skip = FindComponent<HUD_SkipTutorialPanel>();
    skip->Show();
    studio.RunFrames(kSettle + 60);
    studio.Shot(prefix + "6_skip_panel");
}

// The cinema with its first panel ready and one taken, then its films with the first three unlocked.
void ShowCinema(Studio& studio) {
    Splash_Controller::InitGame();
    Progress::game().VIP_Active = true;
    Node& root = Templates::Load("Panels/UI_Cinema").Instantiate();
    studio.RunFrames(2);
    Map_UI_Cinema& cinema = *root.Get<Map_UI_Cinema>();
    cinema.Show(Map_UI_Cinema::Tab::cinema);
    studio.RunFrames(kSettle);
    cinema.Panels.front()->Take_Press();
    studio.RunFrames(kSettle);
    studio.Shot("tutorial/7_cinema_rewards");
    for (auto& film : Progress::cinema().cinematics)
        film.isUnlocked = static_cast<int>(film.cinematicNameType) < 3;
    cinema.CinemaCategories_Press(Map_UI_Cinema::Tab::cinematics);
    studio.RunFrames(kSettle);
    studio.Shot("tutorial/8_cinema_films");
}

const Registered<Exhibit> kCinema("tutorial/cinema", {ShowCinema});
const Registered<Exhibit> kOverlay("tutorial/overlay", {[](Studio& studio) { ShowOverlay(studio, "tutorial/"); }});
// On a wide phone held sideways and on a tall one held upright.
const Registered<Exhibit> kWideOverlay("tutorial/overlay_wide",
                                       {[](Studio& studio) { ShowOverlay(studio, "tutorial/wide/overlay_"); }, 2340,
                                        1080});
const Registered<Exhibit> kTallOverlay("tutorial/overlay_tall",
                                       {[](Studio& studio) { ShowOverlay(studio, "tutorial/tall/overlay_"); }, 1080,
                                        1920});

} // namespace
} // namespace gm::lab
