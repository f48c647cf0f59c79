#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/geometry.h"
#include "engine/physics/internal/bullet.h"

namespace gm::physics {

// A geometry at one scale, as Bullet shapes about the geometry's centre.
class Volume {
public:
    struct Piece {
        std::unique_ptr<btCollisionShape> Shape;
        btVector3 Offset;
    };

    // `owner` becomes the user pointer of every shape.
    Volume(const Geometry& geometry, Vec3 scale, void* owner);

    // The plain shape, which triggers and queries see.
    btCollisionShape& Whole() const { return *_whole; }
    // What the simulation uses in its place. Empty for all but rounded boxes.
    const std::vector<Piece>& Pieces() const { return _pieces; }
    bool IsRounded() const { return !_pieces.empty(); }
    // The radius of the largest ball that fits inside; 0 for a mesh.
    float InnerRadius() const { return _innerRadius; }

private:
    void BuildBox(const btVector3& halfSize, float rounding);
    void BuildRoundedPieces(const btVector3& halfSize, float rounding);
    void BuildHull(const CollisionMesh& mesh, Vec3 scale);
    void BuildMesh(const CollisionMesh& mesh, Vec3 scale);

    std::vector<Vec3> _vertices;
    std::vector<int> _indices;
    std::unique_ptr<btTriangleIndexVertexArray> _triangles;
    std::unique_ptr<btCollisionShape> _whole;
    std::vector<Piece> _pieces;
    float _innerRadius = 0;
};

struct SurfacePoint {
    float Fraction; // of the way along the ray
    btVector3 Normal;
};

// Two meshes never overlap, and a mesh is only its surface.
bool Overlap(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b, const btTransform& poseB);
// Misses a convex shape that contains `from`.
std::optional<SurfacePoint> CastRay(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                                    const btVector3& to);
// The surface that the simulation collides with: for a rounded box its rounded pieces, which lie behind the plain box
// near every edge.
std::optional<SurfacePoint> CastRayAtSolid(const Volume& volume, const btTransform& pose, const btVector3& from,
                                           const btVector3& to);

} // namespace gm::physics
