#pragma once

#include <string>

#include "engine/math/vec.h"
#include "engine/scene/node.h"

namespace gm {

// A scene's sun, shining from `euler` (degrees), with what keeps its shadows as the player's settings switch them.
Node& AddSun(Node& parent, std::string name, Vec3 euler);

} // namespace gm
