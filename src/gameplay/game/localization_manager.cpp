/*
 * Picks a language code, stores the player's choice in the preferences and has the text engine
 * load it. The first call to instance() in a scene creates the component and loads the language at
 * once. The manager keeps no copy of the current language: it asks the engine for the loaded one.
 */
#include "gameplay/game/localization_manager.h"

#include "engine/scene/node.h"
#include "engine/storage/preferences.h"

namespace gm {
namespace {

using Localization::Language;

Ref<LocalizationManager> g_instance;

} // namespace

LocalizationManager& LocalizationManager::instance() {
    if (!g_instance) {
        g_instance = Node::Create("_localizationManager").Add<LocalizationManager>();
        g_instance->SetDefaultLanguage();
    }
    return *g_instance;
}

std::string LocalizationManager::LoadLanguageCode() const {
    if (Preferences::HasKey(keyForSaving))
        return Preferences::GetString(keyForSaving);

    const Language device = Localization::DeviceLanguage();
    if (Localization::FindLanguage(device.languageCode))
        return device.languageCode;

    // The device's code is not supported, so names are compared instead: a device's "Chinese"
    // would match a supported "Chinese (Simplified)". With several matches the last one wins, as
    // the loop does not stop early.
    std::string code = Localization::kDefaultLanguage;
    for (const Language& language : Localization::SupportedLanguages()) {
        if (language.englishName.find(device.englishName) != std::string::npos)
            code = language.languageCode;
    }
    return code;
}

void LocalizationManager::SetDefaultLanguage() {
    Localization::LoadLanguage(LoadLanguageCode());
}

void LocalizationManager::SaveLanguageCode(const std::string& languageCode) {
    Preferences::SetString(keyForSaving, languageCode);
    Preferences::Flush();
}

void LocalizationManager::SaveNextAvailableLanguage(const std::string& language) {
    // An unknown code is turned away before anything is stored, so the earlier choice survives.
    if (!Localization::FindLanguage(language)) {
        Log::Error("Can't found language:{}", language);
        return;
    }
    SaveLanguageCode(language);
    Localization::LoadLanguage(language);
    Log::Info("Language selected: {}", language);
}

void LocalizationManager::SaveFollowingLanguage(bool apply) {
    const auto languages = Localization::SupportedLanguages();
    const auto loaded = std::ranges::find(languages, currentlyLanguageCode(), &Language::languageCode);
    // The remainder wraps from the last language to the first: with 3 languages, index 2 leads to
    // 0. Counting starts from the loaded language, so repeated calls without `apply` store the
    // same one.
    const Language& next = languages[(loaded - languages.begin() + 1) % std::ssize(languages)];
    SaveLanguageCode(next.languageCode);
    if (apply)
        Localization::LoadLanguage(next.languageCode);
}

} // namespace gm
