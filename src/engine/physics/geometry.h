#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/vec.h"

namespace gm {

// Triangles to collide with or to drive on. Both sides of a triangle are solid, so the winding is free.
struct CollisionMesh {
    std::vector<Vec3> Vertices;
    std::vector<uint32_t> Indices; // three to a triangle

    void AddTriangle(Vec3 a, Vec3 b, Vec3 c);
    void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d); // corners in order round the rim
};

// What a collider looks like in its node's space, before the node's scale.
struct Geometry {
    enum class Kind { Box, Sphere, Capsule, Hull, Mesh };

    Kind Form = Kind::Box;
    Vec3 Center;
    Vec3 Size;        // a box's sides; a capsule's length, in y
    float Radius = 0; // of a sphere, a capsule or a box's rounded edges
    std::shared_ptr<const CollisionMesh> Mesh;
};

} // namespace gm
