#pragma once

namespace gm {

// Each file under assets/config/ is one class with a static accessor, such as LevelsConfig::Instance(). A file is
// parsed once in a process, and every engine gets a fresh copy, so what a test changes ends with that test.

// Reads every file now, so that a bad one stops the start and not the game. Throws StartupError.
void LoadConfiguration();

} // namespace gm
