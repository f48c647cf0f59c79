#pragma once

#include "content/levels/level_file.h"

namespace gm::lab {

// A level file of the game as the rules on levels read it: its scene's name and what it says.
struct LevelOnFile {
    std::string Name;
    levels::LevelFile File;
};

// Each level file, read; one that cannot be read is logged as a breach and left out.
std::vector<LevelOnFile> ReadLevels();

} // namespace gm::lab
