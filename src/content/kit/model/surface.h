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
// surface of many points (the planet's ground) builds in linear time. Move the points only once the surface is whole
// and sealed: the grid knows them where they were added.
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
    // The surface is whole: the grid of its points goes, which for the planet's ground is some megabytes. A point added
    // after that first has the grid made again from the points as they then stand.
    void Seal();
    // Repeated corners are dropped, and so is a face with no area.
    void AddFace(std::initializer_list<int> corners, bool flat = false);
    void TurnInsideOut();

    // The face's normal, as long as the face's area.
    Vec3 AreaNormal(const Face& face) const;
    Vec3 Centre(const Face& face) const;

private:
    void Learn(int index);
    void Relearn();

    // The points added so far, by the grid cell each lies in: the cell's last point, and from each point the one added
    // before it in its cell, or -1. A cell is as wide as two points may be apart and still be one, so a point's twin
    // lies in its own cell or a neighbouring one.
    std::unordered_map<uint64_t, int> _cellHeads;
    std::vector<int> _nextInCell;
};

} // namespace gm::models
