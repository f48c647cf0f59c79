#pragma once

#include "engine/core/record.h"

#include <map>
#include <string>

namespace gm {

// Where the outside services live and what they are called, read from "services.json" in the data folder (see
// docs/services.md). Everything is empty by default: then nothing is asked of the network, and the game plays on its
// fallbacks. Keys are never logged.
struct ServiceSettings {
    static constexpr const char* kFileName = "services.json";

    std::string ConfigHost;       // "https://host[:port]", in front of every remote settings file
    std::string TimeServer;       // answers a GET with the Unix seconds
    std::string SavedGamesFolder; // empty: "saved games" in the data folder
    std::string AnalyticsKey;
    std::string AdsKey;
    std::map<std::string, std::string> Pages;          // "privacy", "terms" and the social pages, by name
    std::map<std::string, std::string> AchievementIds; // the services' ids in place of the game's own, by name
    std::map<std::string, std::string> LeaderboardIds; // the same for the four boards
    std::map<std::string, std::string> RemoteValues;   // what the progression analytics hands on, such as "interShow"
    float AdSeconds = 5;                               // a house video's length; closed sooner, it pays nothing
    bool AdsAvailable = true;
    int LogFileKilobytes = 256; // each local log of the analytics and the telemetry

    GM_MEMBERS(ConfigHost, TimeServer, SavedGamesFolder, AnalyticsKey, AdsKey, Pages, AchievementIds, LeaderboardIds,
               RemoteValues, AdSeconds, AdsAvailable, LogFileKilobytes);

    // The id named in `ids`, or `fallback`.
    static std::string IdOf(const std::map<std::string, std::string>& ids, const std::string& name,
                            const std::string& fallback);

    // Read at first use in each run of the engine.
    static const ServiceSettings& Current();
    // In place of the file, until the engine shuts down.
    static void Use(ServiceSettings settings);

    // The text of a settings file, refused with a StartupError that names `path` and says why.
    static ServiceSettings Parse(std::string_view text, const std::string& path);

    // A file in the data folder; empty when the game keeps no files.
    static std::string DataFile(const std::string& name);
};

} // namespace gm
