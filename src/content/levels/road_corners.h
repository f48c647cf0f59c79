#pragma once

#include <array>
#include <vector>

#include "content/levels/terrain.h"

namespace gm::levels {

// Where two roads meet, the kerbs stop short and a rounded corner of asphalt and kerb joins them.
struct RoadCorner {
    std::vector<Vec2> Arc;    // the kerb's inner edge, from one road to the other
    Vec2 Inside;              // just past where the two roads' edges meet, which the corner is filled from
    std::vector<bool> Kerbed; // for each piece of the arc
};

struct KerbPlan {
    // For each road, each side (right, then left) and each piece between two samples: whether it has a kerb.
    std::vector<std::array<std::vector<bool>, 2>> Kerbed;
    std::vector<RoadCorner> Corners;
};

KerbPlan PlanKerbs(const Terrain& terrain);

} // namespace gm::levels
