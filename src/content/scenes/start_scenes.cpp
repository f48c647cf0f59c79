/*
 * Registers three scenes under their names: one with a consent form, inactive at first, and its
 * controller, the splash, which holds just a controller with a delay, and an empty preloader.
 */
#include "content/scenes/start_scenes.h"

#include "gameplay/game/pre_splash_controller.h"
#include "gameplay/game/scene_names.h"
#include "gameplay/game/splash_controller.h"
#include "gameplay/services/map_ui_concent_form.h"

namespace gm {
namespace {

constexpr float kSplashSeconds = 2;

void BuildFirstScene(Node& root) {
    Node& form = root.AddChild("consent form");
    form.SetActive(false);
    root.AddChild("controller").Add<PreSplash_Controller>().ConcentForm = form.Add<Map_UI_ConcentForm>();
}

void BuildSplash(Node& root) {
    root.AddChild("controller").Add<Splash_Controller>()._delay = kSplashSeconds;
}

} // namespace

void RegisterStartScenes() {
    Scenes::Register(kFirstScene, BuildFirstScene);
    Scenes::Register(kSplashScene, BuildSplash);
    // The builder adds nothing, so the root stays as it came.
    Scenes::Register(kPreloaderScene, [](Node&) {});
}

} // namespace gm
