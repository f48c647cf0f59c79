#pragma once

#include "gameplay/tutorial/tutorial_garage.h"
#include "gameplay/tutorial/tutorial_map.h"

namespace gm {

// The tutorial's steps as the map and the garage play them: their hints, levels and switches. The scenes add the
// buttons that each step waits for and the objects it switches.
std::vector<Tutorial_Map::State> MapTutorialSteps();
std::vector<Tutorial_Garage::State> GarageTutorialSteps();
std::vector<TutorialState> CardsTutorialSteps();

} // namespace gm
