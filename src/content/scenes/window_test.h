#pragma once

namespace gm {

// The scene "Window_TEST", for developers: a crate that the arrow keys push, a button, a fire and outlined text, under
// the sun with shadows and outlines. tools/window-test plays it in a real window.
void RegisterWindowTest();

} // namespace gm
