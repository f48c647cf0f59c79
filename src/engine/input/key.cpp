/*
 * Maps a key's name to its `Key` by building the name of one key after another and comparing, so
 * there is no second table to keep in step.
 */
#include "engine/input/key.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace gm {
namespace {

constexpr std::array<std::string_view, 12> kNamedKeys = {"left",   "right", "up",        "down",  "space",   "enter",
                                                         "escape", "tab",   "backspace", "shift", "control", "alt"};

// Tests the blocks of `Key` from the last to the first, so the first test that holds finds the
// block. Reordering the enum breaks this.
std::string NameOf(Key key) {
    const auto from = [key](Key first) { return static_cast<int>(key) - static_cast<int>(first); };
    if (key >= Key::Keypad0)
        return "keypad" + std::to_string(from(Key::Keypad0));
    // `kNamedKeys` must keep the enum's order from Left to Alt.
    if (key >= Key::Left)
        return std::string(kNamedKeys[from(Key::Left)]);
    if (key >= Key::F1)
        return "f" + std::to_string(from(Key::F1) + 1);
    if (key >= Key::Digit0)
        return std::to_string(from(Key::Digit0));
    return std::string(1, static_cast<char>('a' + from(Key::A)));
}

} // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    std::string lower(name);
    // `tolower` is undefined for negative values, hence the unsigned char.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (int i = 0; i < static_cast<int>(Key::Count); ++i) {
        if (NameOf(static_cast<Key>(i)) == lower)
            return static_cast<Key>(i);
    }
    return std::nullopt;
}

} // namespace gm
