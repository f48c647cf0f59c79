#pragma once

#include <string>

namespace gm {

// Where a launch leads. With neither set, the game starts as it does for a player.
struct LaunchTarget {
    std::string Scene;
    std::string Level; // "1_2"
};

// Gives the running engine the game's providers and content. No scene is loaded yet.
void InstallGame();

// Asks for the first scene, which loads with the next frame. Throws StartupError for a target that does not exist.
void LaunchGame(const LaunchTarget& target = {});

} // namespace gm
