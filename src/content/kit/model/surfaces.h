#pragma once

#include <vector>

#include "content/kit/model/surface.h"
#include "engine/math/vec.h"

namespace gm::models {

using Outline = std::vector<Vec2>;
using Path = std::vector<Vec3>;

// One cross-section of a loft, which runs along Z.
struct Section {
    float Z = 0;
    float HalfWidth = 0;
    float Bottom = 0;
    float Top = 0;
};

enum class Ends { Capped, Open };

// `count` points from one angle to another (degrees, from +X toward +Y), both ends included.
Outline Arc(float radius, float from, float to, int count);
// Tips and notches in turn, the first tip straight up. Also serves for saw blades and gears.
Outline StarOutline(int tips, float outerRadius, float innerRadius);
// A smooth curve through the points, with `steps` segments from each to the next.
Path SmoothPath(const Path& points, int steps);
// A point on a unit circle that is pushed out toward a square: squareness 2 is the circle, 8 nearly the square.
Vec2 Squircle(float degrees, float squareness);

// The generators behind Builder's shapes. Each finds out by itself which side is outside.
namespace surfaces {

// Joins rings that have the same number of points.
Surface Skin(const std::vector<Path>& rings, Ends ends);
// Spins (radius, height) points about Y.
Surface Lathe(const Outline& profile, int sides);
Surface RoundedBox(Vec3 size, float bevel, int bevelSteps);
// An outline in XY, concave or not, centred on Z.
Surface Extrusion(Outline outline, float depth, float bevel, int bevelSteps);
// A single face in XY that looks along +Z.
Surface Plate(Outline outline);
Surface Loft(const std::vector<Section>& sections, float squareness, int sides);
// The radii are spread evenly along the path.
Surface Tube(const Path& path, const std::vector<float>& radii, int sides);
// A ring about Y; an arc of less than 360 degrees is centred on +Z.
Surface Torus(float radius, float thickness, float arc, int segments, int sides);

} // namespace surfaces

} // namespace gm::models
