#pragma once

namespace gm {

// A window over a screen hears the back key before the game does, which would close the screen beneath it: the
// topmost closes first. Set in the window's constructor.
constexpr int kBackKeyFirstOrder = -100;

// True when the back key was released this frame and nobody took it yet; then nobody after this caller hears it.
bool TakeBackKey();

} // namespace gm
