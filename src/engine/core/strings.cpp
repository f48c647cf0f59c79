/*
 * Turns numbers into text and back, and does the small text work of the engine. Trim and Split
 * return views into the caller's text, which must outlive them, while ReplaceAll and LogExcerpt
 * return strings of their own. The number parsers share one template that trims first and gives
 * nullopt on failure.
 */
#include "engine/core/strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace gm {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops without an error at the first character it can't use: "12px" reads 12 and
    // stops at 'p', so the end is compared too. Empty text and numbers out of range do report an
    // error.
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string ToText(int value) {
    return std::to_string(value);
}

std::string ToText(int64_t value) {
    return std::to_string(value);
}

std::string ToText(size_t value) {
    return std::to_string(value);
}

std::string ToText(float value) {
    // std::to_string would write 2.7 as "2.700000".
    return fmt::format("{}", value);
}

std::string ToText(double value) {
    return fmt::format("{}", value);
}

std::string ToText(bool value) {
    return value ? "True" : "False";
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    return Parse<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == text.npos)
        return {};
    // For "  ab " the first is 2 and the last 3, so the length is 3 - 2 + 1 = 2.
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // Empty pieces are kept: "a,,b" gives "a", "" and "b".
    for (size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // Added even when empty, so the result has at least one piece; ParseEnumMembers takes the
    // first without asking.
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty pattern matches at every position, so the loop would not end.
    if (from.empty())
        return text;
    // Goes on behind the inserted text, so replacing "a" by "aa" doubles each one and stops.
    for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string LogExcerpt(std::string_view text, size_t most) {
    std::string excerpt;
    size_t taken = 0;
    // The limit is tested before a character is added, so an escape is not cut in half. With a
    // limit of 80, an excerpt of 79 can grow to 83 by one "\x1b".
    for (; taken < text.size() && excerpt.size() < most; ++taken) {
        // A plain char may be signed, and bytes past ASCII would then be negative.
        const auto c = static_cast<unsigned char>(text[taken]);
        if (c == '\\')
            excerpt += "\\\\";
        else if (c == '\n')
            excerpt += "\\n";
        else if (c == '\r')
            excerpt += "\\r";
        else if (c == '\t')
            excerpt += "\\t";
        else if (c < ' ' || c >= 0x7f)
            excerpt += fmt::format("\\x{:02x}", c);
        else
            excerpt += static_cast<char>(c);
    }
    if (taken < text.size())
        excerpt += fmt::format("... ({} bytes in all)", text.size());
    return excerpt;
}

} // namespace gm
