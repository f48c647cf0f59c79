/*
 * Keeps a body's settings, velocities and pending pushes, which outlive the physics::Body that
 * exists only while the component is enabled. Setters store their value, then ask for a rebuild
 * when mass, centre or kind changes, or else just wake the body. Without a body both requests do
 * nothing and the stored value waits for OnEnable. Forces add up by mode, and only while there is
 * a body that is not kinematic.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/collider.h"
#include "engine/physics/internal/simulation.h"

namespace gm {

namespace {

constexpr float kSmallestMass = 1e-4f;

bool IsFinite(Vec3 v) {
    // NaN or infinity in one component spoils the sum, so a single test covers all three.
    return std::isfinite(v.SqrLength());
}

} // namespace

void RigidBody::SetMass(float mass) {
    _mass = std::max(mass, kSmallestMass);
    Rebuild();
}

void RigidBody::SetCenterOfMass(Vec3 local) {
    _centerOfMass = local;
    Rebuild();
}

Vec3 RigidBody::WorldCenterOfMass() const {
    // With no body the node's own pose serves, and an unset centre means the node's origin.
    if (!_body)
        return node().Position() + node().Rotation() * _centerOfMass.value_or(Vec3::Zero);
    // Moves and rebuilds still queued would otherwise leave the body's answer out of date.
    physics::Simulation::Current().Sync();
    return _body->WorldCenterOfMass();
}

void RigidBody::SetUseGravity(bool use) {
    _useGravity = use;
    Wake();
}

void RigidBody::SetKinematic(bool kinematic) {
    // Setting the same value again must not cost the body its velocity.
    if (std::exchange(_kinematic, kinematic) == kinematic)
        return;
    Stop();
    Rebuild();
}

void RigidBody::SetConstraints(Freeze constraints) {
    _constraints = constraints;
    Wake();
}

void RigidBody::SetFreezeRotation(bool freeze) {
    // Masks off the rotation bits: PositionY with RotationX is 10, which leaves 2, and freezing
    // then gives 58.
    const auto position = static_cast<Freeze>(static_cast<int>(_constraints) & static_cast<int>(Freeze::Position));
    SetConstraints(freeze ? position | Freeze::Rotation : position);
}

void RigidBody::SetVelocity(Vec3 velocity) {
    // A bad value is dropped and the old velocity stays.
    if (_kinematic || !IsFinite(velocity))
        return;
    _velocity = velocity;
    Wake();
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    if (_kinematic || !IsFinite(velocity))
        return;
    _angularVelocity = velocity;
    Wake();
}

void RigidBody::Stop() {
    _velocity = _angularVelocity = Vec3::Zero;
    _forces = _torques = {};
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    if (!TakesForces() || !IsFinite(force))
        return;
    _forces[mode] += force;
    Wake();
}

void RigidBody::AddRelativeForce(Vec3 local, ForceMode mode) {
    AddForce(node().TransformDirection(local), mode);
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    if (!TakesForces() || !IsFinite(torque))
        return;
    _torques[mode] += torque;
    Wake();
}

void RigidBody::AddRelativeTorque(Vec3 local, ForceMode mode) {
    AddTorque(node().TransformDirection(local), mode);
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
    AddForce(force, mode);
    // The lever arm crossed with the force: an arm of (2, 0, 0) and a force of (0, 1, 0) give a
    // torque of (0, 0, 2). A push through the centre of mass gives none.
    AddTorque(Cross(position - WorldCenterOfMass(), force), mode);
}

void RigidBody::AddExplosionForce(float force, Vec3 center, float radius, float lift, ForceMode mode) {
    if (!TakesForces())
        return;
    const Vec3 away = WorldCenterOfMass() - center;
    // With radius 10, a body 4 away gets 0.6 of the force, and one beyond 10 gets none.
    const float share = radius > 0 ? Clamp01(1 - away.Length() / radius) : 1;
    // The lift bends the direction only; the share above is measured from the real centre.
    const Vec3 direction = (away + Vec3::Up * lift).Normalized();
    // A blast exactly at the centre of mass has no direction, so it pushes up.
    AddForce((direction == Vec3::Zero ? Vec3::Up : direction) * (force * share), mode);
}

bool RigidBody::IsSleeping() const {
    return _body && _body->IsSleeping();
}

void RigidBody::OnEnable() {
    node().WatchPose();
    _body = &physics::Simulation::Current().AddBody(*this);
    ReattachColliders();
}

void RigidBody::OnDisable() {
    // _body is null before the removal starts, so a call that comes back here meanwhile finds no
    // body to touch.
    physics::Simulation::Current().RemoveBody(*std::exchange(_body, nullptr));
    Stop();
}

void RigidBody::OnNodeMoved() {
    if (_body)
        physics::Simulation::Current().NoteNodeMoved(*_body);
}

void RigidBody::ReattachColliders() {
    for (const Ref<Collider>& collider : node().GetAllInChildren<Collider>())
        collider->Reattach();
}

void RigidBody::Rebuild() {
    if (_body)
        _body->RequestRebuild();
}

void RigidBody::Wake() {
    if (_body)
        _body->Wake();
}

} // namespace gm
