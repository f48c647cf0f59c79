#pragma once

#include "engine/core/event.h"

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gm {

// The text of a key in the loaded language. The empty key gives the empty text. A key that no table has gives itself,
// and logs an error the first time.
std::string Localize(std::string_view key);

// The tables under assets/text/ and the language that is loaded. Keys are the English texts.
namespace Localization {

struct Language {
    std::string languageCode;
    std::string englishName;
    std::string nativeName;
    bool isRightToLeft = false;
};

using Database = std::map<std::string, std::string, std::less<>>;

inline constexpr const char* kDefaultLanguage = "en-US";

std::span<const Language> SupportedLanguages();
// Null for a code that is not supported.
const Language* FindLanguage(std::string_view languageCode);

// A code that is not supported loads the default language.
void LoadLanguage(std::string_view languageCode);
// Fires after another language has been loaded.
Event<>& LanguageChanged();
const Language& LoadedLanguage();
const Database& LoadedDatabase();
bool HasKey(std::string_view key);

// The device's language, which need not be supported. It is the default one until the program sets it, so that tests
// and scripts run alike on every machine.
Language DeviceLanguage();
void SetDeviceLanguage(std::string languageCode);
// What the operating system prefers, such as "de-AT".
std::string SystemLanguageCode();

// One line for each key that lacks a language, loses a "*" in translation, or is translated differently in two files.
std::vector<std::string> FindFlawsInTables();

} // namespace Localization

} // namespace gm
