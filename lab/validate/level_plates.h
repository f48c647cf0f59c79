#pragma once

#include "content/levels/road_corners.h"

namespace gm::lab {

// How well a plate of the level now loaded lies on its ground, in units.
struct PlateFit {
    float Stray = 0; // the most that the land under it strays from its plane
    float Step = 0;  // the highest step up from the ground beside it onto its rim, as a wheel meets it
};

PlateFit MeasurePlate(const levels::Plate& plate);

// Whether any kerb of the plan, along a road or round a corner, is laid within the plate.
bool KerbCrosses(const levels::Terrain& terrain, const levels::KerbPlan& plan, const levels::Plate& plate);

} // namespace gm::lab
