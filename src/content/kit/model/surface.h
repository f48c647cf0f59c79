#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/math/vec.h"

namespace gm::models {

// Bare geometry, before it is placed, painted and given normals. Points that coincide are merged, so that normals and
// outlines run on across every seam. A point is looked up among its neighbours in a grid as it is added, so a
// surface of many points (the planet's ground) builds in linear time; move the points only once the surface is whole.
class Surface {
public:
    struct Face {
        std::array<int, 4> Points{}; // clockwise seen from outside
        int Count = 0;               // 3 or 4
        bool Flat = false;           // keeps its own normal, and lends it to the bevel around it

        std::span<const int> corners() const { return {Points.data(), static_cast<size_t>(Count)}; }
    };

    std::vector<Vec3> Points;
    std::vector<Face> Faces;
    float CreaseAngle = 50; // degrees; faces that meet more sharply keep a hard edge

    int AddPoint(Vec3 point);
    // Repeated corners are dropped, and so is a face with no area.
    void AddFace(std::initializer_list<int> corners, bool flat = false);
    void TurnInsideOut();

    // The face's normal, as long as the face's area.
    Vec3 AreaNormal(const Face& face) const;
    Vec3 Centre(const Face& face) const;

private:
    // The points added so far, by the grid cell each lies in. A cell is as wide as two points may be apart and still
    // be one, so a point's twin lies in its own cell or a neighbouring one.
    std::unordered_map<uint64_t, std::vector<int>> _pointsByCell;
};

} // namespace gm::models
