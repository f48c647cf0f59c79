#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace gm {

// One character with the markup that was open around it.
struct RichCharacter {
    char32_t code = 0;
    float size = 0; // 0: the text's own
    bool bold = false;
    std::optional<Color> color;
};

// Decodes UTF-8 and reads <b>, <i>, <size=50> and <color=#FFE400> (or a name: red, green, yellow...), which nest.
// Anything else in angle brackets is ordinary text, and so is all markup when `readTags` is off.
std::vector<RichCharacter> ParseRichText(std::string_view text, bool readTags = true);

// The text as a reader sees it, without its markup.
std::string StripRichText(std::string_view text);

} // namespace gm
