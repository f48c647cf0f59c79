#pragma once

namespace gm::lab {

// Empty scenes stand in for the map and the garage, where a level leaves for, while the game has no scene of that name.
void RegisterStandInScenesIfMissing();

} // namespace gm::lab
