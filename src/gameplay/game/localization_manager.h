#pragma once

#include "engine/scene/component.h"
#include "engine/text/localization.h"

namespace gm {

// Chooses the language at the start, and keeps the player's choice.
class LocalizationManager : public Component {
public:
    static constexpr const char* keyForSaving = "currentlyLanguageCode";

    // Made by the first use in each scene, which loads the language of LoadLanguageCode.
    static LocalizationManager& instance();

    const std::string& currentlyLanguageCode() const { return Localization::LoadedLanguage().languageCode; }
    const Localization::Database& currentlyLanguageDatabase() const { return Localization::LoadedDatabase(); }

    // The player's choice, else the nearest to the device's language, else English.
    std::string LoadLanguageCode() const;
    void SetDefaultLanguage();
    void SaveLanguageCode(const std::string& languageCode);

    // Stores and loads that language.
    void SaveNextAvailableLanguage(const std::string& language);
    // Stores the language after the loaded one. A template, or a text literal would be taken for a bool.
    void SaveNextAvailableLanguage(std::same_as<bool> auto apply) { SaveFollowingLanguage(apply); }

private:
    void SaveFollowingLanguage(bool apply);
};

struct StringExtensions {
    static std::string Localize(std::string_view key) { return gm::Localize(key); }
};

} // namespace gm
