// The game manager's start-up sequence.

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "gameplay/audio/bus_volumes.h"
#include "gameplay/debug/debug_facade.h"
#include "gameplay/debug/game_cheats.h"
#include "gameplay/game/game.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_premium_shop.h"
#include "gameplay/save/progress_settings.h"
#include "gameplay/services/ads_wrapper.h"
#include "gameplay/services/analytics_manager.h"
#include "gameplay/services/game_cloud_save_wrapper.h"
#include "gameplay/services/network_manager.h"
#include "gameplay/services/notification_wrapper.h"
#include "gameplay/services/plugin_andoid_cross_promo.h"
#include "gameplay/services/server_config_manager.h"

namespace gm {
namespace {

constexpr const char* kCrossPromoVideosPath = "/admin/project/getconfig/11/46/settings.json";
constexpr const char* kCrossPromoRatesPath = "/admin/project/getconfig/11/146/settings.json";

void StartServices() {
    try {
        GameCloudSaveWrapper::instance().Init();
        NotificationWrapper::InitAndroid();
        Quality::Current().Level = Progress::settings().ShadowOn ? 1 : 0;
        Quality::Current().Outlines = Progress::settings().OutlineOn;
        AdsWrapper::Instance().InitWrapper();
        PluginAndoidCrossPromo::Instance().Init(ServerConfigManager::AddressOf(kCrossPromoVideosPath),
                                                ServerConfigManager::AddressOf(kCrossPromoRatesPath));
        AnalyticsManager::StartSessionProgression();
    } catch (const StartupError&) {
        throw;
    } catch (const std::exception&) {
        // The game plays without them.
    }
}

void CreateDebugTools() {
    Node::Create("_cheats").Add<GameCheats>();
    Zephran::DebugModule::DebugFacade::Init();
    Zephran::DebugModule::DebugFacade::SetCustomAction(&GameCheats::Show);
}

void SwitchSoundOn(Progress::Settings& settings) {
    settings.IsMusic = true;
    settings.IsSound = true;
    BusVolumes::SetMusicOn(true);
    BusVolumes::SetSoundOn(true);
    BusVolumes::SetMusicVolume(settings.musicVolume);
    BusVolumes::SetSoundVolume(settings.soundVolume);
}

} // namespace

// The week and the shop's common items are brought up to date here as well as in Init, which runs before the clock is
// set and so leaves them: the missions of a fresh save, or of a week that ran out while the game was closed, must be
// there for the first kill, and a draw is dated by the clock that counts its hours.
void Game::SetClock(DateTime time) {
    _timeNow = time;
    _isClockSet = true;
    WeeklyMissions_Manager::Instance().CheckTime();
    Progress::premShop().CheckCommonItems_Timer();
}

void Game::Init(std::string version) {
    NetworkManager::Instance().LoadTime(Bind(this, &Game::DateTimeNow), Bind(this, &Game::ErrorNotInternet));
    Version = std::move(version);
    Quality::Current().Level = 1;
    Progress::settings().ResolutionDevice = Screen::Native();
    StartServices();

    Progress::game().CheckConfig();
    Check_BuyedCar_Bug();
    CheckValidProgress_CarsUpgrades();
    CheckValidProgress_CinematicsCount();
    Progress::premShop().CheckCommonItems_Timer();

    CreateDebugTools();
    // The engine keeps to 60 frames a second and keeps the screen awake while its window is open.
    Input::SetMultiTouch(false);
    WeeklyMissions_Manager::Instance().CheckTime();
    SwitchSoundOn(Progress::settings());
    Progress::game().WithdrawNotifications();
}

} // namespace gm
