/*
 * Writes the calls of two analytics services as lines in two local logs, and makes the remote
 * values available to a session. StartSession clears the ready flag and queues
 * MakeRemoteValuesReady, which sets it and calls the update handlers. Handlers stay registered
 * from one session to the next.
 */
#include "platform/analytics.h"

#include "platform/local_log.h"
#include "platform/service_settings.h"

#include <vector>

namespace gm {
namespace {

const platform::LocalLog kEventLog("analytics-events.log");
const platform::LocalLog kProgressionLog("analytics-progression.log");

Global<bool> g_remoteReady;
Global<std::vector<Action<>>> g_updateHandlers;
platform::FaultSwitch g_progressionFaults;

const char* YesNo(bool value) {
    return value ? "on" : "off";
}

void MakeRemoteValuesReady() {
    // The flag then stays false and no handler is called; only another StartSession tries again.
    if (g_progressionFaults.IsFailing())
        return;
    // Set before the handlers run, so that they can read the values they are told about.
    g_remoteReady = true;
    // A handler may add another; that one waits for the next update.
    const std::vector<Action<>> handlers = *g_updateHandlers;
    for (const Action<>& handler : handlers)
        handler();
}

} // namespace

void EventAnalytics::Start(const Config& config) {
    kEventLog.Write(fmt::format("start version={} crashes={} logging={} level={} messaging={} key={}",
                                config.AppVersion, YesNo(config.CrashReporting), YesNo(config.Logging), config.LogLevel,
                                YesNo(config.Messaging), config.ApiKey.empty() ? "none" : "set"));
}

void EventAnalytics::SetVersionName(const std::string& version) {
    kEventLog.Write("version " + version);
}

void EventAnalytics::LogEvent(const std::string& name, const std::map<std::string, std::string>& parameters) {
    // The map sorts by key, so "win" with level=3 and car=2 becomes "event win car=2 level=3".
    std::string line = "event " + name;
    for (const auto& [key, value] : parameters)
        line += fmt::format(" {}={}", key, value);
    kEventLog.Write(line);
}

void ProgressionAnalytics::Initialize() {
    kProgressionLog.Write("initialise");
}

void ProgressionAnalytics::StartSession() {
    kProgressionLog.Write("session start");
    // Each session fetches its values anew.
    g_remoteReady = false;
    // As this runs later, a handler added right after StartSession returns still hears the update.
    platform::Later(MakeRemoteValuesReady);
}

void ProgressionAnalytics::EndSession() {
    kProgressionLog.Write("session end");
}

void ProgressionAnalytics::AddProgressionEvent(const std::string& first, const std::string& second,
                                               const std::string& third) {
    kProgressionLog.Write(fmt::format("progression Complete {}:{}:{}", first, second, third));
}

bool ProgressionAnalytics::IsRemoteConfigReady() {
    return g_remoteReady;
}

std::optional<std::string> ProgressionAnalytics::GetRemoteConfigValue(const std::string& key) {
    const auto& values = ServiceSettings::Current().RemoteValues;
    const auto found = values.find(key);
    // Values not ready and an unknown key give the same empty answer; IsRemoteConfigReady tells
    // them apart.
    if (!g_remoteReady || found == values.end())
        return std::nullopt;
    return found->second;
}

void ProgressionAnalytics::OnRemoteConfigUpdated(Action<> handler) {
    // Duplicates are kept, so a handler added twice is called twice. One added when the values are
    // ready waits for the next session's update.
    g_updateHandlers->push_back(std::move(handler));
}

platform::FaultSwitch& ProgressionAnalytics::Faults() {
    return g_progressionFaults;
}

} // namespace gm
