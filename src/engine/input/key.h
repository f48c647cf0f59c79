#pragma once

#include <optional>
#include <string_view>

namespace gm {

// Keys by their place on the keyboard, so that WASD lies under the hand in every layout.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Left, Right, Up, Down, Space, Enter, Escape, Tab, Backspace, Shift, Control, Alt,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    Count
};
// clang-format on

// "a", "7", "F12", "left", "Escape", "keypad7": any case. None for an unknown name.
std::optional<Key> KeyFromName(std::string_view name);

} // namespace gm
