/*
 * Loads the service settings from a JSON file in the data folder and keeps them for the engine's
 * run. The first call to Current reads the file, and Parse turns its text into settings and checks
 * their ranges; later calls return the stored copy. Use stores other settings in its place,
 * without those checks. A file that is refused ends the load with a StartupError that names its
 * path.
 */
#include "platform/service_settings.h"

#include "engine/app/engine.h"
#include "engine/core/global.h"
#include "engine/storage/json_record.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace gm {
namespace {

constexpr uintmax_t kMostBytes = 1 << 20; // a hand-written file is a few hundred bytes

Global<std::optional<ServiceSettings>> g_settings;

void CheckRanges(const ServiceSettings& settings, const std::string& path) {
    if (settings.LogFileKilobytes < 1)
        throw StartupError(
            fmt::format("{}: LogFileKilobytes must be at least 1, not {}", path, settings.LogFileKilobytes));
    constexpr float kLongestAd = 3600; // s
    // Put as a negated range so that a NaN, which fails both comparisons, is refused too.
    if (!(settings.AdSeconds >= 0 && settings.AdSeconds <= kLongestAd))
        throw StartupError(
            fmt::format("{}: AdSeconds must lie between 0 and {}, not {}", path, kLongestAd, settings.AdSeconds));
}

ServiceSettings ReadFile() {
    const std::string path = ServiceSettings::DataFile(ServiceSettings::kFileName);
    std::error_code error;
    // No data folder and no file are both ordinary: the defaults stand.
    if (path.empty() || !std::filesystem::exists(path, error))
        return {};
    if (!std::filesystem::is_regular_file(path, error))
        throw StartupError(fmt::format("{} is not a file; the settings must be a JSON file there", path));
    // A file of exactly 1048576 bytes still passes; the message gives the limit as 1048576 >> 10 =
    // 1024 KiB.
    if (std::filesystem::file_size(path, error) > kMostBytes)
        throw StartupError(fmt::format("{} is larger than {} KiB, which no settings need", path, kMostBytes >> 10));
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    if (!file.good() && !file.eof())
        throw StartupError(fmt::format("{} cannot be read", path));
    return ServiceSettings::Parse(text.str(), path);
}

} // namespace

// The reference is to the stored copy itself, so a later Use changes what its holder sees. When
// ReadFile throws, nothing is stored and the next call reads the file again.
const ServiceSettings& ServiceSettings::Current() {
    if (!g_settings->has_value())
        *g_settings = ReadFile();
    return **g_settings;
}

void ServiceSettings::Use(ServiceSettings settings) {
    *g_settings = std::move(settings);
}

std::string ServiceSettings::IdOf(const std::map<std::string, std::string>& ids, const std::string& name,
                                  const std::string& fallback) {
    const auto found = ids.find(name);
    return found == ids.end() ? fallback : found->second;
}

ServiceSettings ServiceSettings::Parse(std::string_view text, const std::string& path) {
    ServiceSettings settings = ReadJsonText<ServiceSettings>(text, path);
    CheckRanges(settings, path);
    return settings;
}

std::string ServiceSettings::DataFile(const std::string& name) {
    if (!Engine::Exists() || Engine::Current().Options().DataFolder.empty())
        return "";
    return (std::filesystem::path(Engine::Current().Options().DataFolder) / name).string();
}

} // namespace gm
