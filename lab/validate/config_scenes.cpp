// Every scene the game asks for by name exists, and the start-up scenes are wired so that the game gets past them.

#include <array>

#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "gameplay/game/pre_splash_controller.h"
#include "gameplay/game/preloader.h"
#include "gameplay/game/scene_names.h"
#include "gameplay/game/splash_controller.h"
#include "gameplay/services/map_ui_concent_form.h"
#include "lab/validate/config_rules.h"

namespace gm::lab {
namespace {

// Scenes that are not made yet: their absence is a warning. Take a scene off when it is made.
constexpr std::array<std::string_view, 0> kUnmade{};
// The same for the scenes of the levels, which come one by one. Make it true when the last is made.
constexpr bool kLevelScenesAreMade = false;

// A splash that lingers longer than this feels like a hang.
constexpr float kLongestSplash = 4; // seconds

std::vector<std::string> NamedScenes() {
    std::vector<std::string> names{kFirstScene, kSplashScene,      kPreloaderScene,
                                   kHudScene,   kLevelSystemScene, "launchPad_cinematic"};
    for (const Game::Scenes kind : EnumValues<Game::Scenes>()) {
        if (const std::string name = Game::GetSceneName(kind); !name.empty())
            names.push_back(name);
    }
    return names;
}

void RequireScene(const std::string& name, bool isMade) {
    if (Scenes::CanLoad(name))
        return;
    if (isMade)
        Log::Error("there is no scene \"{}\"", name);
    else
        Log::Warning("the scene \"{}\" is not made yet", name);
}

void CheckNames(Session&) {
    for (const std::string& name : NamedScenes())
        RequireScene(name, std::ranges::count(kUnmade, name) == 0);

    int unmadeLevels = 0;
    ForEachLevel([&](LevelsConfig::PackAndLevel place, const LevelsConfig::LevelClass&) {
        const std::string name = NameOf(place);
        if (kLevelScenesAreMade || Scenes::CanLoad(name))
            RequireScene(name, true);
        else
            ++unmadeLevels;
    });
    if (unmadeLevels > 0)
        Log::Warning("{} levels of the campaign have no scene yet", unmadeLevels);
}

// Loads the scene and gives its controller, once it has started.
template <class Controller>
Ref<Controller> Visit(Session& session, const char* scene) {
    Scenes::Load(scene);
    session.RunFrames(1);
    const Ref<Controller> controller = FindComponent<Controller>(Include::Inactive);
    Require(bool(controller), "the scene \"{}\" has no controller", scene);
    return controller;
}

void CheckStartScenes(Session& session) {
    if (const Ref<PreSplash_Controller> start = Visit<PreSplash_Controller>(session, kFirstScene)) {
        const bool isWaiting = start->ConcentForm && !start->ConcentForm->node().IsActiveSelf();
        Require(isWaiting, "the first scene needs a consent form, inactive until it is needed");
    }
    if (const Ref<Splash_Controller> splash = Visit<Splash_Controller>(session, kSplashScene)) {
        const Game::Scenes next = splash->loadScene;
        Require(next == Game::Scenes::Map || next == Game::Scenes::Garage,
                "\"Splash\" must go on to the map or the garage, not {}", EnumName(next));
        Require(splash->_delay > 0 && splash->_delay <= kLongestSplash, "\"Splash\" shows for {} s, not 0 to {} s",
                splash->_delay, kLongestSplash);
    }
    if (const Ref<Preloader> loading = Visit<Preloader>(session, kPreloaderScene)) {
        Require(loading->LevelText && loading->LocationText && loading->Ico && loading->PlaceHolder,
                "the loading screen needs its caption, location, icon and model holder");
    }
}

const Registered<Rule> kNames("config/scenes", {CheckNames});
const Registered<Rule> kStart("config/start-scenes", {CheckStartScenes});

} // namespace
} // namespace gm::lab
