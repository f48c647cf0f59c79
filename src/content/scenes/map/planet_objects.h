#pragma once

#include "engine/scene/node.h"

namespace gm {

class Map_Planet;

// What stands on the planet: the levels, the road blocks, the saucers, the parked cars, the cinema, the rocket and the
// spots still to come. Each node's rotation is the camera rig's rotation that centres it.
void AddPlanetObjects(Node& planet, Map_Planet& rules);

} // namespace gm
