/*
 * Builds the Bullet shapes for one geometry at one scale. The constructor picks a builder by the
 * geometry's kind; the builder leaves the plain shape in _whole, and a box with rounding also gets
 * _pieces, a hull on four balls. The owner pointer is set last, on all the shapes at once. Mesh
 * data is copied into the Volume, because Bullet keeps only pointers to it.
 */
#include "engine/physics/internal/volume.h"

#include <algorithm>

namespace gm::physics {

namespace {

constexpr float kSmallestExtent = 0.005f; // things that grow from nothing must not have flat shapes
constexpr float kHullMargin = 0.02f;
constexpr float kBellyClearance = 0.4f; // under a rounded box, between its feet, as a share of the rounding
constexpr float kFootInset = 0.02f;     // keeps the feet clear of a wall that the sides slide along

float Smallest(const btVector3& v) {
    return v[v.minAxis()];
}
float Largest(const btVector3& v) {
    return v[v.maxAxis()];
}

} // namespace

Volume::Volume(const Geometry& geometry, Vec3 scale, void* owner) {
    // Boxes, spheres and capsules look the same mirrored, so the sign of the scale is dropped for
    // them. Hulls and meshes take the signed scale.
    const btVector3 stretch = ToBullet(scale).absolute();
    switch (geometry.Form) {
    case Geometry::Kind::Box:
        // Bullet wants half extents: a size of 2 stretched by 3 gives 3. The rounding follows the
        // smallest stretch.
        BuildBox(ToBullet(geometry.Size) * stretch / 2, geometry.Radius * Smallest(stretch));
        break;
    case Geometry::Kind::Sphere:
        // A ball cannot become an ellipsoid, so the largest stretch decides.
        _innerRadius = std::max(geometry.Radius * Largest(stretch), kSmallestExtent);
        _whole = std::make_unique<btSphereShape>(_innerRadius);
        break;
    case Geometry::Kind::Capsule:
        _innerRadius = std::max(geometry.Radius * std::max(stretch.x(), stretch.z()), kSmallestExtent);
        // Bullet's height runs between the centres of the caps: a total of 2 with radius 0.5
        // leaves 1. A capsule shorter than its two caps gets 0 and is a ball.
        _whole = std::make_unique<btCapsuleShape>(_innerRadius,
                                                  std::max(geometry.Size.y * stretch.y() - 2 * _innerRadius, 0.0f));
        break;
    case Geometry::Kind::Hull: BuildHull(*geometry.Mesh, scale); break;
    case Geometry::Kind::Mesh: BuildMesh(*geometry.Mesh, scale); break;
    }
    _whole->setUserPointer(owner);
    for (Piece& piece : _pieces)
        piece.Shape->setUserPointer(owner);
}

void Volume::BuildBox(const btVector3& halfSize, float rounding) {
    btVector3 half = halfSize.absolute();
    // A box of half size 1, 0, 1 becomes 1, 0.005, 1.
    half.setMax({kSmallestExtent, kSmallestExtent, kSmallestExtent});
    _innerRadius = Smallest(half);
    _whole = std::make_unique<btBoxShape>(half);
    // The cap leaves the core some thickness: with a smallest half of 0.5 the rounding stops at
    // 0.4 and the core keeps 0.1.
    if (rounding > 0)
        BuildRoundedPieces(half, std::min(rounding, 0.8f * _innerRadius));
}

// Bullet finds one contact a step for a smooth shape and forgets it when the shape slides, so a rounded box alone
// would wobble. On four ball feet it has four exact contacts at any speed.
void Volume::BuildRoundedPieces(const btVector3& halfSize, float rounding) {
    // The margin adds back what is taken off here: a half of 1 with rounding 0.1 has its points at
    // 0.9 and its surface at 1.
    const btVector3 core = halfSize - btVector3(rounding, rounding, rounding);
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(rounding);
    for (float side : {-1.0f, 1.0f}) {
        for (float end : {-1.0f, 1.0f}) {
            const btVector3 top = core * btVector3(side, 1, end);
            const btVector3 bottom = core * btVector3(side, -1, end);
            hull->addPoint(top);
            // Lifts the hull off the ground so that the feet alone touch it: with rounding 0.1 the
            // gap is 0.04, while each ball still reaches the full depth of the box.
            hull->addPoint(bottom + btVector3(0, kBellyClearance * rounding, 0));
            _pieces.push_back(
                {std::make_unique<btSphereShape>(rounding), bottom - btVector3(side, 0, end) * kFootInset});
        }
    }
    _pieces.push_back({std::move(hull), btVector3(0, 0, 0)});
}

void Volume::BuildHull(const CollisionMesh& mesh, Vec3 scale) {
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(kHullMargin);
    // False puts off the bounds until all the points are in; recalcLocalAabb below then works them
    // out once.
    for (Vec3 vertex : mesh.Vertices)
        hull->addPoint(ToBullet(vertex) * ToBullet(scale), false);
    hull->optimizeConvexHull();
    hull->recalcLocalAabb();

    btVector3 low, high;
    hull->getAabb(btTransform::getIdentity(), low, high);
    // Half the thinnest side of the bounds, margin included: 2 by 1 by 3 gives 0.5.
    _innerRadius = Smallest(high - low) / 2;
    _whole = std::move(hull);
}

void Volume::BuildMesh(const CollisionMesh& mesh, Vec3 scale) {
    _vertices.reserve(mesh.Vertices.size());
    for (Vec3 vertex : mesh.Vertices)
        _vertices.push_back(FromBullet(ToBullet(vertex) * ToBullet(scale)));
    _indices.assign(mesh.Indices.begin(), mesh.Indices.end());
    // Bullet reads these arrays in place, so they must not be resized from here on and must
    // outlive the shape; the members are declared in an order that destroys _whole first. The mesh
    // needs at least one vertex, as front() of an empty vector is undefined.
    _triangles = std::make_unique<btTriangleIndexVertexArray>(static_cast<int>(_indices.size() / 3), _indices.data(),
                                                              3 * sizeof(int), static_cast<int>(_vertices.size()),
                                                              &_vertices.front().x, sizeof(Vec3));
    _whole = std::make_unique<btBvhTriangleMeshShape>(_triangles.get(), true);
}

} // namespace gm::physics
