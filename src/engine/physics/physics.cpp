/*
 * The game's queries and settings, each passed on to the current Simulation. Queries reach the
 * shape tree through SyncedShapes, so that pending moves are acted on before the search. Settings
 * go straight to the simulation.
 */
#include "engine/physics/physics.h"

#include "engine/physics/internal/simulation.h"

namespace gm::Physics {

using physics::FromBullet;
using physics::Shape;
using physics::Simulation;
using physics::ToBullet;

namespace {

constexpr float kLongestRay = 10000; // floats run out of precision on an endless one

const physics::ShapeTree& SyncedShapes() {
    Simulation::Current().Sync();
    return Simulation::Current().Shapes();
}

} // namespace

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
    const float length = std::min(maxDistance, kLongestRay);
    const Vec3 travel = direction.Normalized() * length;
    // A ray with no length or no direction hits nothing.
    if (length <= 0 || travel == Vec3::Zero)
        return std::nullopt;

    const auto hit = SyncedShapes().CastRay(ToBullet(origin), ToBullet(origin + travel),
                                            [&](const Shape& shape) { return shape.IsOn(layers); });
    if (!hit)
        return std::nullopt;
    // A share of the capped length: 0.2 along a ray of 50 is a distance of 10.
    const float fraction = hit->Surface.Fraction;
    return RayHit{hit->Target->GetCollider(), origin + travel * fraction, FromBullet(hit->Surface.Normal),
                  length * fraction};
}

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    return Raycast(ray.Origin, ray.Direction, maxDistance, layers);
}

RefList<Collider> OverlapSphere(Vec3 center, float radius, LayerMask layers, int limit) {
    const btSphereShape sphere(std::max(radius, 0.0f));
    const btTransform pose(btMatrix3x3::getIdentity(), ToBullet(center));

    std::vector<const Shape*> found;
    // The tree only offers shapes whose bounds are near. The cheap layer test runs before the
    // exact one.
    SyncedShapes().ForEachNear(btDbvtVolume::FromCR(pose.getOrigin(), sphere.getRadius()), [&](const Shape& shape) {
        if (shape.IsOn(layers) && physics::Overlap(sphere, pose, shape.GetVolume().Whole(), shape.Pose()))
            found.push_back(&shape);
    });
    // Distance is measured to each shape's origin, not its surface; squared, it sorts the same.
    // The serial settles ties, so the order does not depend on how the tree was walked.
    std::ranges::sort(found, {}, [&](const Shape* shape) {
        return std::pair(shape->Pose().getOrigin().distance2(pose.getOrigin()), shape->Serial());
    });

    RefList<Collider> colliders;
    // A limit of 0 or less gives an empty list.
    for (int i = 0; i < std::min<int>(limit, std::ssize(found)); ++i)
        colliders.emplace_back(found[i]->GetCollider());
    return colliders;
}

Vec3 Gravity() {
    return Simulation::Current().Gravity;
}

void SetGravity(Vec3 gravity) {
    Simulation::Current().Gravity = gravity;
}

bool LayersMeet(int a, int b) {
    // SetLayersMeet writes both directions, so one side is enough.
    return Simulation::Current().LayersMetBy(a) & MaskOf(b);
}

void SetLayersMeet(int a, int b, bool meet) {
    Simulation::Current().SetLayersMeet(a, b, meet);
}

} // namespace gm::Physics
