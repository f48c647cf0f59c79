#pragma once

#include "lab/driver/session.h"
#include "lab/validate/level_files.h"

namespace gm::lab {

// Loads the level and logs an error for each place that the arrow sends a car to where a car pressed against what
// stands there cannot turn free by steering.
void CheckLeavable(Session& session, const LevelOnFile& level);

} // namespace gm::lab
