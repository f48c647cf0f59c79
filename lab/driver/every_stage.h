#pragma once

// A level as it is built, with all its stages at once, for looking at and measuring what each stage places.

#include "lab/driver/session.h"

namespace gm::lab {

// Loads the level's scene with every stage's group switched on, where play keeps only the stage being played.
void LoadWithEveryStage(Session& session, std::string_view level);

} // namespace gm::lab
