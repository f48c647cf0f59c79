/*
 * Appends triangles to a collision mesh, each corner as a new vertex, and splits quads along the
 * a-c diagonal.
 */
#include "engine/physics/geometry.h"

namespace gm {

void CollisionMesh::AddTriangle(Vec3 a, Vec3 b, Vec3 c) {
    for (Vec3 corner : {a, b, c}) {
        Indices.push_back(static_cast<uint32_t>(Vertices.size()));
        Vertices.push_back(corner);
    }
}

void CollisionMesh::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

} // namespace gm
