/*
 * Turns game events into calls on two analytics services and feeds remote settings back into Game.
 * The enum overloads of LogEvent turn their arguments into names, add tutorial events to the
 * progression service, and hand what is not dropped to the string overload, which sends it to the
 * event service. StartSession sets up both services and the scene-load hook, then
 * OpenProgressionSession starts a session and waits for the remote values. AnalyticsQuitChecker,
 * kept across scenes, ends that session on quit.
 */
#include "gameplay/services/analytics_manager.h"

#include "engine/scene/scenes.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/game/game.h"
#include "gameplay/game/game_funcs.h"
#include "gameplay/game/persistent_instance.h"
#include "gameplay/save/progress_analitics.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/services/wrapper_for_new_android_rate_us.h"
#include "platform/analytics.h"
#include "platform/service_settings.h"
#include "platform/telemetry.h"

#include <array>

namespace gm {
namespace {

// These lose their underscores on the way out.
constexpr std::array kSquashedActions = {"classic_retention", "rolling_retention", "daily_bonus", "monster_saved"};

// Categories that pass this test go to the progression service as well as to the event service.
bool IsTutorial(EventCategoty category) {
    return category == EventCategoty::tutorial || category == EventCategoty::tutorial_flow;
}

constexpr const char* kApplicationVersion = "1.0";

// Joins the fixed version and the one from the game constants: a constant of 42 gives "1.0(42)".
std::string ApplicationVersion() {
    return fmt::format("{}({})", kApplicationVersion, GameConstants::instance().version);
}

} // namespace

void AnalyticsManager::LogEvent(const std::string& category, const std::string& action, const std::string& label, int) {
    // The action becomes the parameter's key and the label its value. "daily_bonus" goes out as
    // "dailybonus", while an action outside the list, such as "cars_owned", keeps its underscore.
    std::string key = action;
    if (std::ranges::find(kSquashedActions, action) != kSquashedActions.end())
        std::erase(key, '_');
    EventAnalytics::LogEvent(category, {{key, label}});
}

void AnalyticsManager::LogEvent(EventCategoty category, EventAction action, const std::string& label, int val) {
    const std::string categoryName(EnumName(category));
    const std::string actionName(EnumName(action));
    // The test looks at the action and not at the category, so tutorial_skipped is still reported
    // after the tutorial was skipped.
    const bool isTutorialAction = action == EventAction::tutorial || action == EventAction::tutorial_flow;
    if (Progress::game().isSkippedTutorial && isTutorialAction)
        return;
    // Cinematics may be shown on screen like the tutorial's events, but they are not added to the
    // progression service.
    const bool isShown = IsTutorial(category) || category == EventCategoty::cinematics;
    if (isShown && Game::isCanShowTutorialLogs)
        GameFuncs::Instance().ShowMessage(actionName + " - " + label);
    if (IsTutorial(category))
        ProgressionAnalytics::AddProgressionEvent(categoryName, actionName, label);
    // The category is passed as a string to reach the string overload. Passing the enum would
    // choose the overload below, which adds a tutorial event to the progression service a second
    // time.
    LogEvent(categoryName, actionName, label, val);
}

void AnalyticsManager::LogEvent(EventCategoty category, const std::string& action, const std::string& label, int val) {
    const std::string categoryName(EnumName(category));
    if (IsTutorial(category))
        ProgressionAnalytics::AddProgressionEvent(categoryName, action, label);
    LogEvent(categoryName, action, label, val);
}

void AnalyticsManager::TryLogEventIfUnique(EventCategoty category, EventAction action, const std::string& label) {
    Progress::Analitics& sent = Progress::analitics();
    if (sent.IsSendedUniqueLog(category, action, label))
        return;
    // The label is part of the entry, so the same category and action with another label count as
    // a different event.
    sent.sendedUniqueLogs.push_back({category, action, label});
    LogEvent(category, action, label);
}

void AnalyticsManager::StartSession() {
    ProgressionAnalytics::Initialize();
    const std::string version = ApplicationVersion();
    EventAnalytics::Start({.CrashReporting = true,
                           .Logging = true,
                           .LogLevel = "info",
                           .AppVersion = version,
                           .ApiKey = ServiceSettings::Current().AnalyticsKey});
    EventAnalytics::SetVersionName(version);
    // Each call of StartSession adds one more handler here; StartSessionProgression opens a
    // session without adding any.
    Scenes::Loaded().Add([](const std::string&) { TrackNewLevel(); });
    OpenProgressionSession();
    // Both outlive every scene: the player may quit anywhere, and every load is timed.
    PersistentInstance<AnalyticsQuitChecker>("_analyticsQuitChecker");
    PersistentInstance<PerfomanceTuner>("_perfomanceTuner");
}

void AnalyticsManager::StartSessionProgression() {
    ProgressionAnalytics::Initialize();
    OpenProgressionSession();
}

void AnalyticsManager::OpenProgressionSession() {
    ProgressionAnalytics::StartSession();
    ProgressionAnalytics::OnRemoteConfigUpdated(MyOnRemoteConfigsUpdateFunction);
    Game::Instance().StartRoutine(corutRemoteConfig());
}

Routine AnalyticsManager::corutRemoteConfig() {
    // Looks once a frame until the values are ready; if they already are, they are applied without
    // waiting a frame.
    while (!ProgressionAnalytics::IsRemoteConfigReady())
        co_await NextFrame();
    MyOnRemoteConfigsUpdateFunction();
}

void AnalyticsManager::MyOnRemoteConfigsUpdateFunction() {
    // A value that is absent also differs from "1", so interstitials are then on.
    Game& game = Game::Instance();
    // Only "1" turns them off.
    game.NeedIntestitial = ProgressionAnalytics::GetRemoteConfigValue("interShow") != "1";
    // An absent count, or one that does not parse as a number, leaves the current setting as it
    // was.
    const std::optional<std::string> count = ProgressionAnalytics::GetRemoteConfigValue("InterCount");
    if (const std::optional<int> parsed = count ? ParseInt(*count) : std::nullopt)
        game.NeedWatchVideoForInterstitial = *parsed;
}

void AnalyticsManager::TrackNewLevel() {
    Telemetry::StopRecordingLoadingTime(Game::result());
    Telemetry::StopLoadingGroup(Game::resultGroup());
}

void AnalyticsQuitChecker::OnAppQuit() {
    ProgressionAnalytics::EndSession();
}

void AnalyticsInitWrapper::OnCreate() {
    const EventAnalytics::Config config{.CrashReporting = true,
                                        .Logging = true,
                                        .LogLevel = "verbose",
                                        .Messaging = true,
                                        .ApiKey = ServiceSettings::Current().AnalyticsKey};
    EventAnalytics::Start(config);
    EventAnalytics::Start(config);
}

} // namespace gm
