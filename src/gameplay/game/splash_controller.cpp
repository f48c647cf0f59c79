/*
 * Takes the game from launch to its first real scene in one routine. Run prepares the save, starts
 * the services, waits out the logo and calls NextStage, which picks the scene. Sign-in and updates
 * answer through callbacks, and the routine doesn't wait for either.
 */
#include "gameplay/game/splash_controller.h"

#include "engine/storage/preferences.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/services/analytics_manager.h"
#include "gameplay/services/game_center.h"
#include "gameplay/services/server_config_manager.h"
#include "gameplay/tutorial/tutorial_map.h"
#include "platform/game_services.h"
#include "platform/in_app_update.h"

namespace gm {
namespace {

// These two are keys in the stored preferences, so changing their spelling would lose the values
// already saved.
constexpr const char* kSignInAnswered = "GP_CONNENTED";
constexpr const char* kSignInOutcome = "GP_SHOW_START";
constexpr int kSignInFailed = 1;
constexpr int kSignInSucceeded = 2;

// An exception is logged and goes no further, so that a failed fetch can't keep NextStage from
// loading a scene.
void FetchSpecialOffers() {
    try {
        ServerConfigManager::Instance().TryLoadJSON_PremiumShopSpecOffers();
    } catch (const std::exception&) {
        Log::Error("ERROR ServerConfigManager TryLoadJSON");
    }
}

} // namespace

void Splash_Controller::InitGame() {
    Game::Instance().Init("1.0-" + GameConstants::instance().version);
    // The step is corrected in the save first and then copied to the game, so both hold the same
    // one.
    Progress::game().Tutorial_StateID = Tutorial_Map::StepAfterRelaunch(Progress::game().Tutorial_StateID);
    Game::Instance().Tutorial_StateID = Progress::game().Tutorial_StateID;
}

Routine Splash_Controller::Run() {
    InitGame();
    co_await WaitAnConnetToGamecenter();
    InAppUpdate::Init({.OnAvailable = UpdateAvailable, .OnDownloaded = UpdateComplete});
    co_await Seconds(_delay);
    NextStage();
}

// Returns once sign-in has been started, not when it is answered.
Routine Splash_Controller::WaitAnConnetToGamecenter() {
    co_await NextFrame();
    // Logs the outcome of an earlier run, since Login comes later. With nothing stored it reads as
    // a success.
    Log::Info("{} {}", kSignInOutcome, Preferences::GetInt(kSignInOutcome, kSignInSucceeded));
    GameServices::Init({.DebugLog = true, .SavedGames = true});
    Login();
    GameCenter::Init();
}

void Splash_Controller::Login() {
    // The callback captures nothing, so it doesn't depend on this component still being there when
    // the answer comes.
    GameServices::Authenticate([](bool success) {
        Log::Info("Login to GP success  ==> {}", ToText(success));
        Preferences::SetInt(kSignInAnswered, 1);
        Preferences::SetInt(kSignInOutcome, success ? kSignInSucceeded : kSignInFailed);
    });
}

void Splash_Controller::UpdateAvailable() {
    Log::Error("UPDATE => UPDATE AVAILABLE");
    InAppUpdate::StartUpdate();
}

void Splash_Controller::UpdateComplete() {
    Log::Error("UPDATE => UPDATE COMPLETE");
    InAppUpdate::CompleteUpdate();
}

// The order sets the priority: an unfinished tutorial level wins over the cinematic, and both win
// over loadScene, which has to be Map or Garage.
void Splash_Controller::NextStage() {
    FetchSpecialOffers();
    if (!Progress::game().Tutorial_StartLevel_Compleate) {
        AnalyticsManager::LogEvent(EventCategoty::tutorial_flow, EventAction::tutorial_flow, "01_level0_start");
        Game::LoadLevel(0, 0, Game::Scenes::LevelTutorial);
    } else if (Game::IsCanShowGatorUFOCinematic()) {
        Game::LoadScene(Game::Scenes::gator_ufo);
    } else if (loadScene == Game::Scenes::Map) {
        Game::LoadScene(loadScene, Game::GameState::Map);
    } else if (loadScene == Game::Scenes::Garage) {
        Game::LoadScene(loadScene, Game::GameState::Garage);
    }
}

} // namespace gm
