/*
 * Turns marked-up UTF-8 into characters that carry their size, weight and colour. At each place
 * the parser first offers the text to Markup, which takes a tag and updates its open styles;
 * otherwise one character is decoded and dressed in the styles then open. Stripping recognises
 * tags through the same Markup, but copies the remaining bytes without decoding them.
 */
#include "engine/ui/text/rich_text.h"

#include <bit>
#include <charconv>
#include <cstdint>

namespace gm {
namespace {

constexpr char32_t kUnreadable = U'?';

struct NamedColor {
    std::string_view name;
    std::string_view code;
};
constexpr NamedColor kNamedColors[] = {{"white", "#FFFFFF"},  {"black", "#000000"}, {"red", "#FF4A4A"},
                                       {"green", "#3DBE22"},  {"blue", "#2F7DFF"},  {"yellow", "#FFE34A"},
                                       {"orange", "#FF8420"}, {"grey", "#A8A8C0"}};

// The whole text must be a number that fits: an empty text, "12px" and an overflowing value all
// give nullopt.
std::optional<unsigned> ParseNumber(std::string_view digits, int base) {
    unsigned value = 0;
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value, base);
    return result.ec == std::errc{} && result.ptr == end ? std::optional(value) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
    // A name is swapped for its code and then read like any other code.
    for (const NamedColor& named : kNamedColors) {
        if (text == named.name)
            text = named.code;
    }
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha))
        return std::nullopt;
    const auto number = ParseNumber(text.substr(1), 16);
    if (!number)
        return std::nullopt;
    // Six digits get a full alpha, so both forms end as RRGGBBAA: #FF8420 becomes 0xFF8420FF, and
    // its green is 0x84 / 255, about 0.52.
    const unsigned rgba = hasAlpha ? *number : *number << 8 | 0xFF;
    const auto channel = [rgba](int shift) { return (rgba >> shift & 0xFF) / 255.0f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

// Takes one character off the front.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length: none for ASCII, 2 to 4 for longer
    // characters. A single one marks a continuation byte, which cannot come first.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kUnreadable;
    char32_t code = lead & (0xFF >> (length + 1));
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence stays in the text, so a '<' after a cut-off character
        // can still open a tag.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return kUnreadable;
        // Each continuation byte adds six bits: 0xC3 0xA9 gives 3 << 6 | 0x29, which is 0xE9.
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

// The tags that are open at some place in a text.
class Markup {
public:
    // Takes a tag off the front, if one stands there.
    bool TakeTag(std::string_view& text) {
        if (!text.starts_with('<'))
            return false;
        const size_t end = text.find('>');
        // The text is untouched on failure, so the caller takes '<' as a character and looks again
        // after it. In "<3 <b>" the first '<' is text and <b> is still a tag.
        if (end == std::string_view::npos || !Apply(text.substr(1, end - 1)))
            return false;
        text.remove_prefix(end + 1);
        return true;
    }

    RichCharacter Dress(char32_t code) const {
        RichCharacter character{.code = code, .size = _sizes.empty() ? 0 : _sizes.back(), .bold = _boldDepth > 0};
        if (!_colors.empty())
            character.color = _colors.back();
        return character;
    }

private:
    bool Apply(std::string_view tag) {
        if (tag.starts_with("color="))
            return Open(_colors, ParseColor(tag.substr(6)));
        if (tag.starts_with("size="))
            return Open(_sizes, ParseNumber(tag.substr(5), 10));
        if (tag == "/color")
            return Close(_colors);
        if (tag == "/size")
            return Close(_sizes);
        if (tag == "b" || tag == "/b") {
            // Bold is a depth, so in "<b><b>x</b>y" the y is still bold.
            _boldDepth += tag == "b" ? 1 : -1;
            return true;
        }
        return tag == "i" || tag == "/i"; // the typeface has no italics
    }

    // An unreadable value opens nothing and returns false, which leaves a tag such as <size=big>
    // visible as text.
    static bool Open(auto& stack, const auto& value) {
        if (value)
            stack.push_back(*value);
        return value.has_value();
    }

    // A closing tag with nothing open is still swallowed as a tag.
    static bool Close(auto& stack) {
        if (!stack.empty())
            stack.pop_back();
        return true;
    }

    std::vector<Color> _colors;
    std::vector<float> _sizes;
    int _boldDepth = 0;
};

} // namespace

std::vector<RichCharacter> ParseRichText(std::string_view text, bool readTags) {
    std::vector<RichCharacter> characters;
    // A character takes at least one byte, so the byte count is enough room.
    characters.reserve(text.size());
    Markup markup;
    while (!text.empty()) {
        if (readTags && markup.TakeTag(text))
            continue;
        const char32_t code = TakeCharacter(text);
        // Dropping carriage returns makes a Windows line end a single '\n'.
        if (code != U'\r')
            characters.push_back(markup.Dress(code == U'\t' ? U' ' : code));
    }
    return characters;
}

std::string StripRichText(std::string_view text) {
    std::string plain;
    Markup markup;
    while (!text.empty()) {
        if (markup.TakeTag(text))
            continue;
        // Bytes can be copied singly, as no byte inside a longer UTF-8 character equals '<'.
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

} // namespace gm
