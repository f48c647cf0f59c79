#pragma once

#include <string>
#include <string_view>

#include "engine/storage/preference_file.h"

namespace gm {

// The text of a preferences file: lines of key, "int" or "text", and value, parted by tabs, then a closing line.
std::string FormatPreferences(const PreferenceMap& entries);

// Puts every readable entry into `entries`. False when the text is damaged or cut short.
bool ParsePreferences(std::string_view text, PreferenceMap& entries);

} // namespace gm
