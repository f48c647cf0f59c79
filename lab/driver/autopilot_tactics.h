#pragma once

#include "engine/scene/node.h"

namespace gm {
class Level_Controller;
}

namespace gm::lab {

// The repair pad a hurt driver makes for: the nearest heart within a short drive while the car is below half its hit
// points; none when it is well, or when every heart is away on its wait or given up as out of reach.
Ref<Node> RepairWanted(Level_Controller& level, const RefList<Node>& passedBy = {});
// Whether a bomb dropped now would catch someone: two or more enemies about the car, or one on its tail.
bool IsWorthABomb(Level_Controller& level);

} // namespace gm::lab
