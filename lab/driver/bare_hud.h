#pragma once

namespace gm::lab {

// Until the game has its own "HUD_v1", a plain one with every panel that the level needs: grey boxes whose buttons are
// named after the rules' fields ("TakeReward_But", "UseBooster_But", "PauseButton"...), so that a level can be played
// from its countdown to its results. Empty scenes stand in for the map and the garage, where a level leaves for. Each
// is registered only while the game has no scene of that name.
void RegisterStandInScenesIfMissing();

} // namespace gm::lab
