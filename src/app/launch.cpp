/*
 * Starts the game at its first scene, at a named scene or at a level, and a level wins when both
 * are given. Configuration and localization are loaded before any of these. A launch that passes
 * over the splash must do the splash's work itself, through InitAsSplashDoes, before its scene is
 * loaded.
 */
#include "app/launch.h"

#include "content/content.h"
#include "engine/scene/scenes.h"
#include "gameplay/config/configuration.h"
#include "gameplay/game/localization_manager.h"
#include "gameplay/game/scene_names.h"
#include "gameplay/game/splash_controller.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/services/game_center.h"
#include "gameplay/tutorial/tutorial_step.h"

namespace gm {
namespace {

void RequireScene(const std::string& name) {
    if (Scenes::CanLoad(name))
        return;
    std::string known;
    for (const std::string& other : Scenes::Names())
        known += " " + other;
    throw StartupError(fmt::format("there is no scene \"{}\": choose one of{}", name, known));
}

// What the splash sets up on its way to the map: the game's records, and the achievements the services count.
void InitAsSplashDoes() {
    Splash_Controller::InitGame();
    GameCenter::Init();
}

// Leaves the game as if the player had come to the scene by the usual way.
void StartWithoutSplash(const std::string& scene) {
    InitAsSplashDoes();
    const std::pair<Game::Scenes, Game::GameState> hubs[] = {{Game::Scenes::Map, Game::GameState::Map},
                                                             {Game::Scenes::Garage, Game::GameState::Garage},
                                                             {Game::Scenes::launchPad_v1, Game::GameState::LaunchPad}};
    // A scene that is none of these hubs leaves currentGameScene and the state as they were.
    for (const auto& [kind, state] : hubs) {
        if (scene == Game::GetSceneName(kind)) {
            Game::currentGameScene = kind;
            Game::OnStateChange(state);
        }
    }
}

void SkipTutorial(Progress::Game& game) {
    tutorial::SkipToTheEnd(game);
    game.Tutorial_StartLevel_Compleate = true;
    game.Tutorial_Cocoon_Cinematic_Compleate = true;
}

void LaunchLevel(const std::string& name) {
    RequireScene(name);
    const std::vector<std::string_view> numbers = Split(name, '_');
    const std::optional<int> pack = ParseInt(numbers.front());
    const std::optional<int> level = ParseInt(numbers.back());
    // "1_2" gives pack 1 and level 2. A real scene such as a hub gets past RequireScene but has no
    // numbers, so it is refused here, before any progress is touched.
    if (numbers.size() != 2 || !pack || !level)
        throw StartupError(fmt::format("\"{}\" is no level: give its pack and number, such as 1_2", name));

    // Only 0_0 is the tutorial. Any other level marks the tutorial as done in the player's
    // progress first.
    const bool isTutorial = *pack == 0 && *level == 0;
    if (!isTutorial)
        SkipTutorial(Progress::game());
    InitAsSplashDoes();
    Game::LoadLevel(*pack, *level, isTutorial ? Game::Scenes::LevelTutorial : Game::Scenes::Level);
}

} // namespace

void InstallGame() {
    RegisterContent();
}

void LaunchGame(const LaunchTarget& target) {
    LoadConfiguration();
    LocalizationManager::instance();

    if (!target.Level.empty()) {
        LaunchLevel(target.Level);
        return;
    }
    const std::string scene = target.Scene.empty() ? kFirstScene : target.Scene;
    RequireScene(scene);
    // The first scene and the splash are left out because the set-up happens on the usual way
    // through them.
    if (scene != kFirstScene && scene != kSplashScene)
        StartWithoutSplash(scene);
    Scenes::Load(scene);
}

} // namespace gm
