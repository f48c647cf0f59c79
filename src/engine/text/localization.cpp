/*
 * Answers lookups by English key from JSON tables, which are read when a text is first wanted and
 * then kept for the loaded language. LoadLanguage drops what was read and fires LanguageChanged;
 * the next lookup reads the tables again through LoadedDatabase. The device's language is a
 * separate setting that does not choose the loaded one. FindFlawsInTables walks the same rows as
 * the lookup does, so both see the same filled-in English text.
 */
#include "engine/text/localization.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/storage/json_record.h"

#include <SDL_locale.h>
#include <set>

namespace gm {
namespace {

using Localization::Database;
using Localization::Language;

// A table's row: the text under each language's first two letters.
using Translations = std::map<std::string, std::string>;
using Table = std::map<std::string, Translations>;

// Null until a language other than the default is loaded; LoadedLanguage reads null as the
// default. It points into the static list of SupportedLanguages.
Global<const Language*> g_loaded;
// Empty means not read yet. LoadLanguage empties it, so a reference from LoadedDatabase must not
// be kept across a change of language.
Global<std::optional<Database>> g_database;
Global<std::string> g_deviceLanguage{Localization::kDefaultLanguage};
Global<Event<>> g_languageChanged;
// Not cleared with the language: a key reported once stays quiet in the others too.
Global<std::set<std::string>> g_reportedKeys;

// "de-DE" gives "de". Without a hyphen, find returns npos and the whole code is kept.
std::string ColumnOf(std::string_view languageCode) {
    return std::string(languageCode.substr(0, languageCode.find('-')));
}

// Calls visit(file, key, translations) for every row, with the English text filled in.
template <class Visit>
void ForEachRow(Visit visit) {
    for (const std::string& file : Assets::List("text")) {
        if (!file.ends_with(".json"))
            continue;
        for (auto& [key, translations] : ReadJsonAsset<Table>(file)) {
            // An English text in the table wins over the key, so a key may differ from what the
            // player reads.
            translations.try_emplace(ColumnOf(Localization::kDefaultLanguage), key);
            visit(file, key, translations);
        }
    }
}

// A key without a text in this column is left out, which makes Localize fall back to the key. When
// two files have the same key, the first one read wins.
Database ReadDatabase(const Language& language) {
    const std::string column = ColumnOf(language.languageCode);
    Database database;
    ForEachRow([&](const std::string&, const std::string& key, const Translations& translations) {
        if (const auto found = translations.find(column); found != translations.end())
            database.try_emplace(key, found->second);
    });
    return database;
}

// Takes the row by value because it consumes it: the supported columns are erased one by one, and
// what remains belongs to unknown languages. A row with "en", "de" and "fr" is reported for
// lacking "es" and for having "fr". Two supported languages must not share their first letters, or
// the first would erase the column of the second.
std::vector<std::string> FlawsOfRow(const std::string& key, Translations unchecked) {
    std::vector<std::string> flaws;
    for (const Language& language : Localization::SupportedLanguages()) {
        const std::string column = ColumnOf(language.languageCode);
        // operator[] adds an empty text for a missing column, so missing and empty are reported
        // alike.
        if (unchecked[column].empty())
            flaws.push_back(fmt::format("has no \"{}\" text", column));
        else if (std::ranges::count(unchecked[column], '*') != std::ranges::count(key, '*'))
            flaws.push_back(fmt::format("has another number of * in its \"{}\" text", column));
        unchecked.erase(column);
    }
    for (const auto& [column, text] : unchecked)
        flaws.push_back(fmt::format("has a text for the unknown language \"{}\"", column));
    return flaws;
}

// Enough for the longest sentence that serves as a key.
constexpr size_t kMostKeyBytesLogged = 400;

} // namespace

std::string Localize(std::string_view key) {
    const Database& database = Localization::LoadedDatabase();
    if (const auto found = database.find(key); found != database.end())
        return found->second;
    // A key may come from a saved record, which a copy from elsewhere could fill with anything.
    if (!key.empty() && g_reportedKeys->emplace(key).second)
        Log::Error("no {} text for \"{}\": add it to a table in assets/text",
                   Localization::LoadedLanguage().languageCode, LogExcerpt(key, kMostKeyBytesLogged));
    // The key is itself English text, so the player still gets something to read.
    return std::string(key);
}

std::span<const Language> Localization::SupportedLanguages() {
    // Static, so the pointers FindLanguage hands out stay valid and LoadLanguage can compare them
    // by address. The default language must stay in the list: LoadedLanguage dereferences its
    // entry unchecked.
    static const Language kLanguages[] = {
        {kDefaultLanguage, "English (United States)", "English"},
        {"de-DE", "German (Germany)", "Deutsch"},
        {"es-ES", "Spanish (Spain)", "Español"},
    };
    return kLanguages;
}

const Language* Localization::FindLanguage(std::string_view languageCode) {
    // Only the exact code matches: "de" and "de-AT" both miss "de-DE".
    const auto found = std::ranges::find(SupportedLanguages(), languageCode, &Language::languageCode);
    return found == SupportedLanguages().end() ? nullptr : &*found;
}

void Localization::LoadLanguage(std::string_view languageCode) {
    const Language* language = FindLanguage(languageCode);
    if (!language)
        language = FindLanguage(kDefaultLanguage);
    // Before any load this compares with the default, so asking for the default first fires no
    // event.
    if (language == &LoadedLanguage())
        return;
    // The language and the texts are switched before the event, so listeners that call Localize
    // get the new ones.
    g_loaded = language;
    g_database->reset();
    LanguageChanged().Fire();
}

Event<>& Localization::LanguageChanged() {
    return *g_languageChanged;
}

const Language& Localization::LoadedLanguage() {
    return *g_loaded ? **g_loaded : *FindLanguage(kDefaultLanguage);
}

const Database& Localization::LoadedDatabase() {
    if (!g_database->has_value())
        g_database->emplace(ReadDatabase(LoadedLanguage()));
    return g_database->value();
}

bool Localization::HasKey(std::string_view key) {
    return LoadedDatabase().contains(key);
}

Language Localization::DeviceLanguage() {
    const std::string& code = *g_deviceLanguage;
    if (const Language* supported = FindLanguage(code))
        return *supported;
    // Another region's form of one of our languages goes by the language's plain name; the rest we cannot name.
    for (const Language& language : SupportedLanguages()) {
        // For "de-AT" the column "de" matches "de-DE", and "German (Germany)" is cut at " (": the
        // result is "de-AT", "German", "Deutsch".
        if (ColumnOf(language.languageCode) == ColumnOf(code))
            return {code, language.englishName.substr(0, language.englishName.find(" (")), language.nativeName};
    }
    return {code, "Unknown", "Unknown"};
}

void Localization::SetDeviceLanguage(std::string languageCode) {
    g_deviceLanguage = std::move(languageCode);
}

// SDL puts the most preferred locale first, so only that one is read. The country may be null,
// which leaves the bare language; with no list at all the default stands.
std::string Localization::SystemLanguageCode() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string code = kDefaultLanguage;
    if (locales && locales->language)
        code = locales->country ? fmt::format("{}-{}", locales->language, locales->country) : locales->language;
    // This frees the strings as well, so the code has been copied by now. A null list is fine
    // here.
    SDL_free(locales);
    return code;
}

std::vector<std::string> Localization::FindFlawsInTables() {
    struct Row {
        std::string File;
        Translations Texts;
    };
    std::map<std::string, Row> firstRows;
    std::vector<std::string> flaws;
    ForEachRow([&](const std::string& file, const std::string& key, const Translations& translations) {
        for (const std::string& flaw : FlawsOfRow(key, translations))
            flaws.push_back(fmt::format("{}: \"{}\" {}", file, key, flaw));
        // try_emplace keeps the row already stored, so later rows are compared with the first one
        // found, and a first row with itself.
        const Row& first = firstRows.try_emplace(key, Row{file, translations}).first->second;
        if (first.Texts != translations)
            flaws.push_back(fmt::format("{}: \"{}\" is translated differently in {}: keep one", file, key, first.File));
    });
    return flaws;
}

} // namespace gm
