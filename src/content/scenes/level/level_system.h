#pragma once

namespace gm {

// The scene "Level_System", which is loaded on top of every level, and the templates that its rules ask for.
void RegisterLevelSystem();

} // namespace gm
