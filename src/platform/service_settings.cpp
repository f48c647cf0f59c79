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

Global<std::optional<ServiceSettings>> g_settings;

ServiceSettings ReadFile() {
    const std::string path = ServiceSettings::DataFile(ServiceSettings::kFileName);
    if (path.empty() || !std::filesystem::exists(path))
        return {};
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return ReadJsonText<ServiceSettings>(text.str(), path);
}

} // namespace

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

std::string ServiceSettings::DataFile(const std::string& name) {
    if (!Engine::Exists() || Engine::Current().Options().DataFolder.empty())
        return "";
    return (std::filesystem::path(Engine::Current().Options().DataFolder) / name).string();
}

} // namespace gm
