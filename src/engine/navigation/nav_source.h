#pragma once

#include "engine/math/geometry.h"
#include "engine/navigation/nav_mesh.h"

namespace gm::navigation {

// A level's colliders in world space, in the form that baking needs.
struct Source {
    struct Footprint {
        std::vector<Vec3> Rim; // convex, seen from above
        float Bottom, Top;
    };

    std::vector<Vec3> GroundCorners;   // three to a triangle
    std::vector<Vec3> ObstacleCorners; // likewise
    std::vector<Footprint> Footprints; // of the convex obstacles, whose inside is no ground either
    Bounds Extent;
};

Source GatherSource(const Node& root, const NavMeshSettings& settings);

// One Detour tile, to be freed with dtFree. Null when nothing can be driven on.
struct Tile {
    unsigned char* Data = nullptr;
    int Size = 0;
};

Tile BakeTile(const Source& source, const NavMeshSettings& settings);

} // namespace gm::navigation
