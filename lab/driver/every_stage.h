#pragma once

// A level as it is built, with all its stages at once, for looking at and measuring what each stage places.

#include "lab/driver/session.h"

namespace gm::lab {

// Loads the level's scene as the game's way into a level does, which tells the game that a level is coming before it
// loads: the props that a car wears down arm themselves only in a level, and would otherwise go by whatever scene was
// asked for before, so that a level played first in a process would play unlike the same level played after another.
void LoadLevelScene(std::string_view level);

// Loads the level's scene with every stage's group switched on, where play keeps only the stage being played.
void LoadWithEveryStage(Session& session, std::string_view level);

} // namespace gm::lab
