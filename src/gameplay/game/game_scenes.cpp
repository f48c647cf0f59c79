// The game manager's ways of changing scene.

#include "engine/render/screen.h"
#include "gameplay/game/game.h"
#include "gameplay/game/game_funcs.h"
#include "gameplay/game/scene_names.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/save/progress_settings.h"

namespace gm {
namespace {

constexpr int kMenuQuality = 2;

float ResolutionDivisor(int levelQuality) {
    switch (levelQuality) {
    case 0: return 1.7f;
    case 1: return 1.3f;
    default: return 1.1f;
    }
}

void CancelDelayedActions() {
    GameFuncs::Instance().StopAllRoutines();
}

} // namespace

std::string Game::GetSceneName(Scenes scene) {
    switch (scene) {
    case Scenes::Lobby: return "Lobby";
    case Scenes::Level_Test: return "Level_TEST";
    case Scenes::Garage: return "garage_v5";
    case Scenes::Map: return "map_v2";
    case Scenes::TestRoom: return "testRoom_v2";
    case Scenes::gator_ufo: return "gator_ufo_cinematic";
    case Scenes::launchPad_v1: return "launchPad_v1";
    default: return "";
    }
}

void Game::LoadLevel(int pack, int level, Scenes sceneType) {
    StartPreloaderRoute(sceneType, LevelSceneName(pack, level), GameState::Level, [pack, level] {
        Progress::levels().LastLoad_Pack = pack;
        Progress::levels().LastLoad_Level = level;
    });
}

void Game::LoadScene(Scenes nextScene, GameState state, bool /*preloader*/) {
    StartPreloaderRoute(nextScene, GetSceneName(nextScene), state);
}

void Game::StartPreloaderRoute(Scenes kind, std::string sceneName, GameState state,
                               const std::function<void()>& noteTheLevel) {
    // A second tap on a button that changes scene, or a tap on another such button before the loading screen has
    // replaced the scene, would start a second route beside the first: two loads racing, and the state, the scene kind
    // and the last level played taken from one request while the other's scene arrives. The first request stands
    // until its destination begins to load.
    Game& game = Instance();
    if (game._preloaderRoute.IsRunning()) {
        // The dropped request's caller has already left its notes for the scene it asked for; they would open a panel
        // or pick a car in the scene that is on its way instead.
        game.SceneNotes() = game._routeNotes;
        Log::Info("{} is not loaded: another scene is on its way", sceneName);
        return;
    }
    game._routeNotes = game.SceneNotes();
    CancelDelayedActions();
    if (noteTheLevel)
        noteTheLevel();
    currentGameScene = kind;
    game._preloaderRoute = game.StartRoutine(game.PreloaderDelayer(std::move(sceneName), state));
}

void Game::LoadScene(Scenes nextScene, GameState state) {
    OnStateChange(state);
    LoadScene(nextScene);
}

void Game::LoadScene(Scenes nextScene) {
    currentGameScene = nextScene;
    LoadScene(GetSceneName(nextScene), false);
}

void Game::LoadScene(const std::string& nextScene, GameState state) {
    OnStateChange(state);
    LoadScene(nextScene, false);
}

std::optional<SceneLoad> Game::LoadSceneAsync(const std::string& nextScene, GameState state) {
    OnStateChange(state);
    return LoadScene(nextScene, true);
}

std::optional<SceneLoad> Game::LoadScene(const std::string& nextScene, bool isAsync) {
    CancelDelayedActions();
    if (!gm::Scenes::CanLoad(nextScene)) {
        Log::Error("{} scene doesn't exists!", nextScene);
        return std::nullopt;
    }
    using Telemetry::LoadingState;
    Instance()._result = Telemetry::StartRecordingLoadingTime(LoadingState::InterLevel);
    Instance()._resultGroup =
        Telemetry::StartLoadingGroup(LoadingState::InterLevel, Telemetry::LoadingSource::DeviceStorage);
    if (isAsync)
        return gm::Scenes::LoadAsync(nextScene);
    // A scene loaded directly replaces whatever a route was bringing: that route must neither land on it later nor
    // hold back the next request.
    if (const RoutineHandle route = std::exchange(Instance()._preloaderRoute, nullptr))
        route.Stop();
    gm::Scenes::Load(nextScene);
    return std::nullopt;
}

Routine Game::PreloaderDelayer(std::string nextScene, GameState state) {
    isLoadingFromPreloader = true;
    onSceneLoad->Fire();
    co_await NextFrame();
    if (const std::optional<SceneLoad> loadingScreen = LoadSceneAsync(kPreloaderScene, state))
        co_await loadingScreen->Finished();
    co_await NextFrame();

    const bool isLevel = state == GameState::Level;
    SetResolution(isLevel ? Progress::settings().LevelQuality : kMenuQuality, isLevel);
    // From here a request is the destination's own (the map may send a newcomer on to a film as it starts).
    _preloaderRoute = nullptr;
    LoadScene(nextScene, state);
    // A level that cannot be loaded leaves the loading screen up, with no HUD and no level system laid over it.
    if (isLevel && gm::Scenes::CanLoad(nextScene)) {
        gm::Scenes::Load(kHudScene, LoadMode::Additive);
        gm::Scenes::Load(kLevelSystemScene, LoadMode::Additive);
        isLoadingFromPreloader = false;
    }
}

void Game::SetResolution(int levelQuality, bool changeQualityInProgress) {
    Progress::Settings& settings = Progress::settings();
    if (changeQualityInProgress)
        settings.LevelQuality = levelQuality;
    settings.ResolutionDevice = Screen::Native(); // a window may have been resized since the start
    const auto divide = [divisor = ResolutionDivisor(levelQuality)](int pixels) {
        return static_cast<int>(static_cast<float>(pixels) / divisor);
    };
    Screen::SetResolution(divide(settings.ResolutionDevice.Width), divide(settings.ResolutionDevice.Height));
}

} // namespace gm
