#pragma once

#include "gameplay/save/progress_game.h"

#include <optional>
#include <string>

namespace gm::lab {

// The game record as the data folder's file holds it, which on a full or read-only disk is not what the game holds in
// memory. None when the folder has no readable one.
std::optional<Progress::Game> GameOnDisk(const std::string& folder);

} // namespace gm::lab
