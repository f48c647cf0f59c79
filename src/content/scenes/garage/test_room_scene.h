#pragma once

#include "engine/scene/node.h"

namespace gm {

class Garage_Controller;

// The test room: a walled yard far from the workshop, with its own camera and canvas, a turret stand, a test car and
// rows of targets. It is part of the garage scene, and starts switched off.
void AddTestRoom(Node& garageRoot, Garage_Controller& garage);

} // namespace gm
