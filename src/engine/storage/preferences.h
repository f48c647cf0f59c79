#pragma once

#include "engine/core/global.h"
#include "engine/storage/preference_file.h"

#include <optional>
#include <string>
#include <string_view>

namespace gm {

// Integers and texts by key, kept between runs. A key that holds the other kind reads as missing.
class Preferences : public Service<Preferences> {
public:
    // An empty folder name keeps them in memory only.
    explicit Preferences(const std::string& folder);
    ~Preferences(); // flushes, unless closed

    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // The entries of the file before the last save, as the game found them at its start: where an entry is missing
    // or cannot be read, the save before is the next best. Empty when the preferences are kept in memory.
    static const PreferenceMap& Previous();

    // Writes what has changed to the disk, all of it or nothing. After a failure the next flush tries again.
    static bool Flush();
    // The last flush: later changes stay in memory. The engine closes the store as it shuts down, while the log still
    // knows which folders it has already called full or read-only.
    static bool Close();

private:
    void Set(std::string_view key, PreferenceMap::mapped_type value);

    std::optional<PreferenceFile> _file;
    PreferenceMap _entries;
    PreferenceMap _previous;
    bool _changed = false;
};

} // namespace gm
