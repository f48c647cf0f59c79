#pragma once

#include "engine/scene/node.h"

namespace gm {

class Garage_Controller;

// The test room: a walled yard far from the workshop, with its own camera and canvas, a turret stand, a test car and
// rows of targets. It is part of the garage scene, and starts switched off.
void AddTestRoom(Node& garageRoot, Garage_Controller& garage);
// "testRoom_v2": the same room on its own, switched on; its way out leads to the garage.
void RegisterTestRoomScene();

} // namespace gm
