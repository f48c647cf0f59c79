// The first level's hints and the skip panel, each over the level as the player meets it.

#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "gameplay/game/game.h"
#include "gameplay/game/splash_controller.h"
#include "gameplay/hud/hud_controller.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/tutorial/hud_skip_tutorial_panel.h"
#include "gameplay/tutorial/hud_tutorial.h"
#include "lab/gallery/exhibit.h"

namespace gm::lab {
namespace {

constexpr int kSettle = 40; // frames for a hint to come in

void ShowOverlay(Studio& studio) {
    Splash_Controller::InitGame();
    Game::LoadLevel(0, 0, Game::Scenes::LevelTutorial);
    studio.RunFrames(30);
    const Ref<HUD_Controller> panel = FindComponent<HUD_Controller>();
    panel->InitTutorial();
    HUD_Tutorial& overlay = *panel->Tutorial_Controller;
    overlay.StartGizmo_Start(nullptr, 100);
    studio.RunFrames(kSettle);
    studio.Shot("tutorial/1_gizmo");
    overlay.StartGizmo_Start_Skip();
    studio.RunFrames(90);
    for (int lesson = 1; lesson <= 3; ++lesson) {
        overlay.Controlls_State(lesson, nullptr, 0);
        studio.RunFrames(kSettle);
        studio.Shot("tutorial/" + std::to_string(lesson + 1) + "_lesson");
        overlay.Controlls_State_Skip();
        studio.RunFrames(60);
    }
    overlay.ChengControlls(nullptr);
    studio.RunFrames(kSettle);
    overlay.ChengControll_ID(2);
    studio.RunFrames(kSettle);
    studio.Shot("tutorial/5_choice");
    overlay.ChengControlls_Compleate();
    studio.RunFrames(60);
    const Ref<HUD_SkipTutorialPanel> skip = FindComponent<HUD_SkipTutorialPanel>();
    skip->Show();
    studio.RunFrames(kSettle + 60);
    studio.Shot("tutorial/6_skip_panel");
}

const Registered<Exhibit> kOverlay("tutorial/overlay", {ShowOverlay});

} // namespace
} // namespace gm::lab
