/*
 * Holds a collider's settings and a pointer to its shape in the simulation, which exists only
 * while the collider is live. Changes are stored here and mark the live shape as out of date;
 * questions about the body or bounds sync the simulation first. Without a shape a change is merely
 * stored, and enabling hands the collider over as it then is.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collision.h"
#include "engine/physics/internal/simulation.h"
#include "engine/physics/rigid_body.h"

namespace gm {

void Collider::SetTrigger(bool trigger) {
    if (std::exchange(_trigger, trigger) != trigger)
        Reattach();
}

void Collider::SetCenter(Vec3 center) {
    Reshape().Center = center;
}

Ref<RigidBody> Collider::Body() const {
    // With no shape to ask, the answer comes from the node's parents.
    if (!_shape)
        return node().GetInParents<RigidBody>();
    physics::Simulation::Current().Sync();
    return _shape->Owner().Source();
}

Bounds Collider::WorldBounds() const {
    if (!_shape)
        return {};
    physics::Simulation::Current().Sync();
    return _shape->WorldBounds();
}

// The shape is marked before the caller writes through the returned reference, so the write must
// follow at once, with no sync between.
Geometry& Collider::Reshape() {
    if (_shape)
        _shape->Invalidate(physics::Shape::Change::Geometry);
    return _geometry;
}

void Collider::OnEnable() {
    // A mesh without triangles never gets a shape, so the other methods treat this collider as
    // switched off.
    if (_geometry.Mesh && _geometry.Mesh->Indices.empty()) {
        Log::Error("{} has no triangles", Describe());
        return;
    }
    node().WatchPose();
    _shape = &physics::Simulation::Current().AddShape(*this);
}

void Collider::OnDisable() {
    // The pointer is cleared before the removal runs, so nothing called from there finds the old
    // shape.
    if (_shape)
        physics::Simulation::Current().RemoveShape(*std::exchange(_shape, nullptr));
}

void Collider::OnNodeMoved() {
    if (_shape)
        _shape->Invalidate(physics::Shape::Change::Pose);
}

void Collider::Reattach() {
    if (_shape)
        _shape->Invalidate(physics::Shape::Change::Attachment);
}

BoxCollider::BoxCollider(Vec3 size, Vec3 center) : Collider({Geometry::Kind::Box, center, size, 0, nullptr}) {}

SphereCollider::SphereCollider(float radius, Vec3 center)
    : Collider({Geometry::Kind::Sphere, center, {}, radius, nullptr}) {}

CapsuleCollider::CapsuleCollider(float radius, float height, Vec3 center)
    : Collider({Geometry::Kind::Capsule, center, {0, height, 0}, radius, nullptr}) {}

MeshCollider::MeshCollider(CollisionMesh mesh, Fit fit)
    : Collider({fit == Fit::Hull ? Geometry::Kind::Hull : Geometry::Kind::Mesh,
                {},
                {},
                0,
                std::make_shared<const CollisionMesh>(std::move(mesh))}) {}

Node& Collision::OtherNode() const {
    const Ref<RigidBody> body = Other.Body();
    return body ? body->node() : Other.node();
}

} // namespace gm
