/*
 * Reads a program's arguments by taking out of _words whatever it recognises, so that anything
 * still there at the end is an error. Options must be taken before plain words, or an option's
 * value would pass for a word. RejectLeftovers therefore comes last, once each known option has
 * had its turn.
 */
#include "app/command_line.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"

#include <algorithm>

namespace gm {
namespace {

constexpr int kSmallestSide = 160; // pixels
constexpr int kLargestSide = 8192;

void ReadSize(const std::string& text, EngineOptions& options) {
    const auto sides = Split(text, 'x');
    // A side that is no number becomes 0 and fails the range test below. The parts are counted
    // too, since a lone "1280" is both front and back and would pass as 1280 by 1280.
    options.Width = ParseInt(sides.front()).value_or(0);
    options.Height = ParseInt(sides.back()).value_or(0);
    const auto [shorter, longer] = std::minmax(options.Width, options.Height);
    if (sides.size() != 2 || shorter < kSmallestSide || longer > kLargestSide)
        throw StartupError(fmt::format("\"{}\" is no size: write --size 1280x720, with sides of {} to {}", text,
                                       kSmallestSide, kLargestSide));
}

} // namespace

bool CommandLine::TakeFlag(std::string_view name) {
    return std::erase(_words, name) > 0;
}

std::optional<std::string> CommandLine::TakeValue(std::string_view name) {
    const auto option = std::ranges::find(_words, name);
    if (option == _words.end())
        return std::nullopt;
    // The test for the end comes first, so option[1] is never read past the last word.
    if (option + 1 == _words.end() || option[1].empty() || option[1].starts_with("--"))
        throw StartupError(fmt::format("{} needs a value: see --help", name));
    std::string value = option[1];
    // Takes the option's first occurrence only; a repeated one stays behind for RejectLeftovers to
    // refuse.
    _words.erase(option, option + 2);
    return value;
}

std::optional<int> CommandLine::TakeNumber(std::string_view name) {
    const auto text = TakeValue(name);
    if (text && !ParseInt(*text))
        throw StartupError(fmt::format("{} needs a whole number, not \"{}\"", name, *text));
    return text ? ParseInt(*text) : std::nullopt;
}

std::optional<std::string> CommandLine::TakeWord() {
    const auto found = std::ranges::find_if(_words, [](const std::string& word) { return !word.starts_with("--"); });
    if (found == _words.end())
        return std::nullopt;
    std::string word = *found;
    _words.erase(found);
    return word;
}

void CommandLine::TakeEngineOptions(EngineOptions& options) {
    if (const auto size = TakeValue("--size")) {
        ReadSize(*size, options);
        options.FitsDesktop = false; // as asked, whatever the desktop
    }
    options.DataFolder = TakeValue("--data-dir").value_or(options.DataFolder);
}

void CommandLine::RejectLeftovers() const {
    if (!_words.empty())
        throw StartupError(fmt::format("unknown option \"{}\": see --help", _words.front()));
}

} // namespace gm
