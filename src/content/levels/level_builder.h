#pragma once

#include "content/levels/level_file.h"
#include "engine/scene/node.h"

namespace gm::levels {

struct BuildOptions {
    // A kind that is not registered is an error, not a warning: for `validate` and the tests.
    bool Strict = false;
};

// What a build made, for checks.
struct BuildReport {
    int SkippedObjects = 0;
};

// Builds a whole level below `root`: light, air, ground, roads, scenery, objects, the stages' groups and the
// navigation mesh. Throws StartupError naming the file and the place of a fault.
BuildReport BuildLevel(Node& root, const LevelFile& level, BuildOptions options = {});

// The names of the level files in assets/levels, such as "1_2", and the file of a name.
std::vector<std::string> LevelNames();
std::string LevelFileOf(std::string_view name);

// Registers each file of assets/levels, "P_L.json", as the scene "P_L".
void RegisterLevelScenes();

} // namespace gm::levels
