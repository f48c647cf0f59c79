/*
 * Tests two placed shapes for overlap and casts rays at one shape, without needing a Bullet world.
 * Convex pairs are settled by the distance between their cores, and a mesh is searched triangle by
 * triangle with that same test. Rays at boxes are computed directly, and others go through Bullet.
 * A ray runs from fraction 0 at its start to 1 at its end, and one that starts inside a convex
 * shape does not hit that shape.
 */
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/internal/volume.h"

namespace gm::physics {

namespace {

// The cast is unchecked, so ask isConvex() first.
const btConvexShape& AsConvex(const btCollisionShape& shape) {
    return static_cast<const btConvexShape&>(shape);
}

// A convex shape is a core wrapped in a margin; a sphere's core is a point.
bool ConvexesOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                     const btTransform& poseB) {
    btGjkEpaSolver2::sResults cores;
    // Distance returns false when the cores themselves meet. Two spheres of radius 0.5 with
    // centres 0.9 apart have cores 0.9 apart, within the margins' sum of 1, and so overlap.
    const bool apart = btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, btVector3(0, 1, 0), cores);
    return !apart || cores.distance <= a.getMargin() + b.getMargin();
}

// Works in the mesh's own space, where the triangles arrive, so the convex shape's pose and box
// are worked out just once.
struct TriangleSearch final : btTriangleCallback {
    TriangleSearch(const btConvexShape& convex, const btTransform& poseInMesh) : Convex(convex), Pose(poseInMesh) {
        convex.getAabb(Pose, Low, High);
    }

    void processTriangle(btVector3* corners, int, int) override {
        // The callback cannot stop Bullet's walk, so after a find the remaining triangles are
        // passed over here.
        if (Found || !TestTriangleAgainstAabb2(corners, Low, High))
            return;
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // Bullet gives a new triangle a margin, which ConvexesOverlap would add to the reach and
        // so count near misses as touches.
        triangle.setMargin(0);
        Found = ConvexesOverlap(Convex, Pose, triangle, btTransform::getIdentity());
    }

    const btConvexShape& Convex;
    btTransform Pose;
    btVector3 Low, High;
    bool Found = false;
};

bool TouchesMesh(const btConvexShape& convex, const btTransform& pose, const btCollisionShape& mesh,
                 const btTransform& meshPose) {
    TriangleSearch search(convex, meshPose.inverseTimes(pose));
    static_cast<const btConcaveShape&>(mesh).processAllTriangles(&search, search.Low, search.High);
    return search.Found;
}

// Exact, where Bullet's iterative cast is off by centimetres on a box as large as a level.
std::optional<SurfacePoint> CastAtBox(const btBoxShape& box, const btTransform& pose, const btVector3& from,
                                      const btVector3& to) {
    const btVector3 half = box.getHalfExtentsWithMargin();
    const btVector3 start = pose.invXform(from);
    const btVector3 travel = pose.invXform(to) - start;
    std::optional<SurfacePoint> entry;
    float exit = 1;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two faces never crosses them: it misses if it starts outside
        // them, and otherwise they set no limit. This also avoids dividing by almost zero.
        if (btFuzzyZero(travel[axis])) {
            if (btFabs(start[axis]) > half[axis])
                return std::nullopt;
            continue;
        }
        const float facing = travel[axis] > 0 ? -1.0f : 1.0f;
        // The ray is in the box from the last entry to the first exit. With half 1, start -3 and
        // travel 4 on one axis, it enters at (-1 + 3) / 4 = 0.5 and leaves at (1 + 3) / 4 = 1.
        const float in = (facing * half[axis] - start[axis]) / travel[axis];
        exit = btMin(exit, (-facing * half[axis] - start[axis]) / travel[axis]);
        // Starting from 0 drops faces behind the start, so a ray from inside finds no entry.
        if (in >= (entry ? entry->Fraction : 0))
            entry = SurfacePoint{in, pose.getBasis().getColumn(axis) * facing};
    }
    return entry && entry->Fraction <= exit ? entry : std::nullopt;
}

} // namespace

bool Overlap(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b, const btTransform& poseB) {
    if (a.isConvex() && b.isConvex())
        return ConvexesOverlap(AsConvex(a), poseA, AsConvex(b), poseB);
    if (a.isConvex())
        return TouchesMesh(AsConvex(a), poseA, b, poseB);
    // Two meshes are never tested against each other and count as apart.
    return b.isConvex() && TouchesMesh(AsConvex(b), poseB, a, poseA);
}

std::optional<SurfacePoint> CastRay(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                                    const btVector3& to) {
    if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE)
        return CastAtBox(static_cast<const btBoxShape&>(shape), pose, from, to);

    const btTransform start(btMatrix3x3::getIdentity(), from);
    const btTransform end(btMatrix3x3::getIdentity(), to);
    // A sphere of radius 0 stands for the start point, to give other convex shapes the same rule
    // as boxes.
    if (shape.isConvex() && ConvexesOverlap(btSphereShape(0), start, AsConvex(shape), pose))
        return std::nullopt;

    // The callback needs an object to name as hit, but only the fraction and normal are read from
    // it.
    btCollisionObject placeholder;
    btCollisionWorld::ClosestRayResultCallback nearest(from, to);
    btCollisionWorld::rayTestSingle(start, end, &placeholder, &shape, pose, nearest);
    if (!nearest.hasHit())
        return std::nullopt;
    return SurfacePoint{nearest.m_closestHitFraction, nearest.m_hitNormalWorld.normalized()};
}

std::optional<SurfacePoint> CastRayAtSolid(const Volume& volume, const btTransform& pose, const btVector3& from,
                                           const btVector3& to) {
    if (!volume.IsRounded())
        return CastRay(volume.Whole(), pose, from, to);
    std::optional<SurfacePoint> nearest;
    for (const Volume::Piece& piece : volume.Pieces()) {
        // A piece has an offset but no rotation of its own.
        const btTransform placed = pose * btTransform(btMatrix3x3::getIdentity(), piece.Offset);
        const auto surface = CastRay(*piece.Shape, placed, from, to);
        if (surface && (!nearest || surface->Fraction < nearest->Fraction))
            nearest = surface;
    }
    return nearest;
}

} // namespace gm::physics
