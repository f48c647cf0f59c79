#pragma once

#include "gameplay/config/levels_config.h"

// What the panels say about the level being played.
namespace gm::LoadedLevel {

int Pack();
int Level();
bool IsTutorial();
// "1_7"
std::string Id();
// "A7"
std::string ShortName();
// Localised: "LEVEL A7", "BOSS LEVEL" and the boss's name, or "TUTORIAL".
std::string Caption();
// The first mission of the level's first stage.
const LevelsConfig::Mission& OpeningMission();

} // namespace gm::LoadedLevel
