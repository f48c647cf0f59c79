#pragma once

#include "engine/core/event.h"
#include "platform/later.h"

#include <map>
#include <optional>
#include <string>

// The two analytics services. Both write their lines to a small local file (see LocalLog); nothing leaves the machine.
namespace gm::EventAnalytics {

struct Config {
    bool CrashReporting = false;
    bool Logging = false;
    std::string LogLevel;
    bool Messaging = false;
    std::string AppVersion;
    std::string ApiKey; // never written anywhere
};

void Start(const Config& config);
void SetVersionName(const std::string& version);
// An event by name with its parameters.
void LogEvent(const std::string& name, const std::map<std::string, std::string>& parameters);

} // namespace gm::EventAnalytics

namespace gm::ProgressionAnalytics {

void Initialize();
void StartSession();
void EndSession();
void AddProgressionEvent(const std::string& first, const std::string& second, const std::string& third);

// The remote values, which are those of the settings, become ready a frame after a session starts.
bool IsRemoteConfigReady();
std::optional<std::string> GetRemoteConfigValue(const std::string& key);
// Every handler added hears every later update.
void OnRemoteConfigUpdated(Action<> handler);

// A failing service never makes its remote values ready.
platform::FaultSwitch& Faults();

} // namespace gm::ProgressionAnalytics
