/*
 * Keeps preferences in memory and writes them to a PreferenceFile on Flush, if a folder was given.
 * The static functions work on the Current() instance. Setters and deletions only change the map
 * and mark it as changed; Flush writes the whole map and clears the mark once that succeeds.
 */
#include "engine/storage/preferences.h"

namespace gm {
namespace {

template <class T>
const T* Find(const PreferenceMap& entries, std::string_view key) {
    const auto entry = entries.find(key);
    // get_if gives null when the key holds the other kind, so GetInt on a stored text returns the
    // fallback.
    return entry == entries.end() ? nullptr : std::get_if<T>(&entry->second);
}

} // namespace

Preferences::Preferences(const std::string& folder) {
    if (folder.empty())
        return;
    _previous = _file.emplace(folder).ReadPrevious(); // before a damaged file's repair writes over it
    _entries = _file->Read();
}

Preferences::~Preferences() {
    Flush();
}

bool Preferences::Close() {
    const bool written = Flush();
    // Dropping the file releases its lock. A later Flush, also the destructor's, then has no file
    // and writes nothing.
    Current()._file.reset();
    return written;
}

bool Preferences::HasKey(std::string_view key) {
    return Current()._entries.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(Current()._entries, key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(Current()._entries, key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Current().Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string value) {
    Current().Set(key, std::move(value));
}

void Preferences::Set(std::string_view key, PreferenceMap::mapped_type value) {
    const auto [entry, isNew] = _entries.try_emplace(std::string(key));
    // A new entry starts as the int 0, so without isNew, setting a missing key to 0 would not
    // count as a change.
    _changed |= isNew || entry->second != value;
    entry->second = std::move(value);
}

void Preferences::DeleteKey(std::string_view key) {
    Current()._changed |= Current()._entries.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    Current()._entries.clear();
    Current()._changed = true;
}

const PreferenceMap& Preferences::Previous() {
    return Current()._previous;
}

bool Preferences::Flush() {
    Preferences& self = Current();
    // Without a file there is nothing to write, and the mark is simply cleared. A failed write
    // keeps it, so the next call tries again.
    if (self._changed && (!self._file || self._file->Write(self._entries)))
        self._changed = false;
    return !self._changed;
}

} // namespace gm
