/*
 * Turns preference entries into text and back, one entry a line, in a form that shows whether the
 * text is complete. Escaping keeps tabs and line breaks out of keys and values, so the parser can
 * split on them without looking further. The closing line carries the number of entries, and
 * ParsePreferences counts lines to check it. Damage to one line costs only that entry, as parsing
 * goes on with the next.
 */
#include "engine/storage/preference_text.h"

#include <fmt/core.h>

#include <charconv>
#include <optional>

namespace gm {
namespace {

// Each of these characters is written as a backslash and the letter below it.
constexpr std::string_view kSpecials = "\\\n\r\t";
// Matched with kSpecials by position, so both must keep the same length and order.
constexpr std::string_view kEscapes = "\\nrt";

std::string Escape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        const std::size_t special = kSpecials.find(c);
        if (special != std::string_view::npos)
            escaped += '\\';
        escaped += special == std::string_view::npos ? c : kEscapes[special];
    }
    return escaped;
}

std::optional<std::string> Unescape(std::string_view escaped) {
    std::string text;
    text.reserve(escaped.size());
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        // Escape never leaves a bare tab, so one here means an extra field or damage.
        if (escaped[i] == '\t')
            return std::nullopt;
        if (escaped[i] != '\\') {
            text += escaped[i];
            continue;
        }
        // A backslash at the very end has no letter after it and is refused, just like one before
        // an unknown letter.
        const std::size_t special = ++i < escaped.size() ? kEscapes.find(escaped[i]) : std::string_view::npos;
        if (special == std::string_view::npos)
            return std::nullopt;
        text += kSpecials[special];
    }
    return text;
}

// Cuts off and returns what comes before the separator; nothing when there is no separator.
std::optional<std::string_view> TakeUntil(std::string_view& text, char separator) {
    const std::size_t end = text.find(separator);
    if (end == std::string_view::npos)
        return std::nullopt;
    const std::string_view taken = text.substr(0, end);
    text.remove_prefix(end + 1);
    return taken;
}

bool ParseEntry(std::string_view line, PreferenceMap& entries) {
    const auto escapedKey = TakeUntil(line, '\t');
    const auto kind = TakeUntil(line, '\t');
    // Checking the kind covers the key too: without a first tab the line stays whole, and the
    // second search fails as well.
    if (!kind)
        return false;
    const auto key = Unescape(*escapedKey);
    const auto value = Unescape(line);
    if (!key || !value)
        return false;
    if (*kind == "text") {
        // Assigning replaces an entry already under that key, which lets a caller parse a second
        // text over the first. A refused line leaves the map alone.
        entries[*key] = *value;
        return true;
    }
    int number = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), number);
    // The number must fill the whole field and fit an int: "12x", an empty field and "99999999999"
    // are all refused.
    if (*kind != "int" || error != std::errc() || end != line.data() + line.size())
        return false;
    entries[*key] = number;
    return true;
}

std::string ClosingLine(std::size_t entryCount) {
    return fmt::format("end of {} entries", entryCount);
}

} // namespace

std::string FormatPreferences(const PreferenceMap& entries) {
    std::string text;
    // The map is sorted by key, so equal entries give equal text.
    for (const auto& [key, value] : entries) {
        if (const int* number = std::get_if<int>(&value)) {
            text += fmt::format("{}\tint\t{}\n", Escape(key), *number);
        } else {
            text += fmt::format("{}\ttext\t{}\n", Escape(key), Escape(std::get<std::string>(value)));
        }
    }
    return text + ClosingLine(entries.size()) + "\n";
}

bool ParsePreferences(std::string_view text, PreferenceMap& entries) {
    std::size_t entryCount = 0;
    bool intact = true;
    while (const auto line = TakeUntil(text, '\n')) {
        // The closing line counts only as the last line and with the right number. One entry and
        // then "end of 1 entries" is intact; with a line lost, the count differs and the result is
        // false.
        if (text.empty() && *line == ClosingLine(entryCount))
            return intact;
        // The call stands on the right of &=, so it runs even after an earlier line has failed.
        intact &= ParseEntry(*line, entries);
        ++entryCount;
    }
    return false;
}

} // namespace gm
