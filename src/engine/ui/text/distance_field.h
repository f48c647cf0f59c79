#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vec.h"

namespace gm {

// A closed loop of points, y up. Loops that wind against the outer one are holes.
using Contour = std::vector<Vec2>;

// How far from an edge a field still knows the distance, in texels. It bounds the widest outline.
inline constexpr int kFieldSpread = 12;

// A shape as distances to its edge: 128 on the edge, 255 deep inside, 0 far outside. Row 0 is the bottom.
struct DistanceField {
    Vec2 origin; // where the bottom left corner lies in the contours' space
    int width = 0;
    int height = 0;
    std::vector<uint8_t> texels;
};

// One unit of the contours is one texel. No contours give an empty field.
DistanceField BakeDistanceField(const std::vector<Contour>& contours);

} // namespace gm
