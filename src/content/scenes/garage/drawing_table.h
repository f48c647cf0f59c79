#pragma once

#include "engine/scene/node.h"

namespace gm {

class Garage_Decore;

namespace garage_room {

// The designer's drawing table in the library corner. `yaw` in degrees turns its front toward the library's view.
Garage_Decore& AddDrawingTable(Node& root, Vec3 at, float yaw);

} // namespace garage_room
} // namespace gm
