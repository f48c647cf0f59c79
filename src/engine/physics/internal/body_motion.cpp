// How a body moves: with its node, under forces, and on the screen.

#include "engine/core/time.h"
#include "engine/physics/internal/simulation.h"

namespace gm::physics {

namespace {

constexpr float kJumpDistance = 2; // a longer move in one step is a jump: it is neither blended nor a push
constexpr float kSameSquaredDistance = 1e-8f;
constexpr float kSameComponent = 1e-6f;
// A fast body's middle is kept this share of its inner radius short of any surface, deep enough to make contact.
constexpr float kDeepestReach = 0.5f;

bool SameRotation(Quat a, Quat b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z) + std::abs(a.w - b.w) < kSameComponent;
}

// 1 for each free axis, 0 for each frozen one.
btVector3 FreeAxes(Freeze constraints, Freeze firstAxis) {
    // Relies on the flags for x, y and z being neighbouring bits, in that order.
    const auto isFree = [&](int axis) {
        return static_cast<int>(constraints) & (static_cast<int>(firstAxis) << axis) ? 0.0f : 1.0f;
    };
    return {isFree(0), isFree(1), isFree(2)};
}

} // namespace

// Moves the body and its shapes but leaves Bullet's body where it is; Teleport brings that along.
void Body::MoveTo(const Pose& pose) {
    _pose = pose;
    _transform = btTransform(ToBullet(pose.Rotation), ToBullet(pose.Position));
    for (Shape* shape : _shapes)
        shape->Follow();
}

void Body::Teleport(const Pose& pose) {
    if (pose == _pose)
        return;
    MoveTo(pose);
    if (!_bullet)
        return;
    // A dynamic body is set down at its new place and woken. One moved by its node keeps its old
    // place in Bullet for now, because MatchVelocityToMove needs it as the start of the move.
    if (IsDynamic()) {
        _bullet->setCenterOfMassTransform(_transform * _massFrame);
        _bullet->activate();
    } else if (!std::exchange(_pushing, true)) {
        Simulation::Current().QueuePusher(*this);
    }
}

void Body::ReadNode() {
    const Pose now{_node.Position(), _node.Rotation()};
    if (!std::isfinite(now.Position.SqrLength() + Dot(now.Rotation, now.Rotation)))
        return; // one NaN would spoil the search trees for every body
    const Pose before = std::exchange(_shown, now);
    if (!IsDynamic()) {
        Teleport(now);
        _previous = now;
        return;
    }

    // Between steps the node shows a blended pose: what the game did not write must not come back from it.
    Pose pose = _pose;
    const bool blends = Time::InPhysicsStep() && Distance(now.Position, before.Position) < kJumpDistance;
    // Position and rotation are judged apart. If the true position is 10 while the node shows a
    // blended 9.8, a game that only turns the node changes the rotation and leaves the position at
    // 10.
    if ((now.Position - before.Position).SqrLength() > kSameSquaredDistance) {
        pose.Position = now.Position;
        // Moving the last step's start along makes the node appear at its new place without
        // sweeping across to it.
        if (!blends)
            _previous.Position = now.Position;
    }
    if (!SameRotation(now.Rotation, before.Rotation)) {
        pose.Rotation = now.Rotation;
        if (!blends)
            _previous.Rotation = now.Rotation;
    }
    Teleport(pose);
}

void Body::Show(float blend, bool force) {
    const bool atRest = _previous == _pose;
    if (atRest)
        blend = 1;
    // The final pose is already on the node. ReadBullet resets the stored blend to 0, so a body
    // that has moved gets past this check.
    if (blend == _shownBlend && blend == 1 && !force)
        return;

    _shownBlend = blend;
    if (blend == 1)
        _node.SetPose(_pose.Position, _pose.Rotation);
    else
        _node.SetPose(Lerp(_previous.Position, _pose.Position, blend), Lerp(_previous.Rotation, _pose.Rotation, blend));
    // Read back, not copied, so that rounding in the node's own transform is not taken for a
    // change by the game.
    _shown = {_node.Position(), _node.Rotation()};
}

void Body::ApplyForces(float seconds, Vec3 gravity) {
    if (IsSleeping())
        return;
    RigidBody& body = *_source;
    const auto resisted = [&](RigidBody::Pushes& p) {
        return ToBullet(p[ForceMode::Force] * seconds + p[ForceMode::Impulse]);
    };
    const auto direct = [&](RigidBody::Pushes& p) {
        return ToBullet(p[ForceMode::Acceleration] * seconds + p[ForceMode::VelocityChange]);
    };

    // Forces and impulses are divided by mass, the other two modes are not. With mass 2 and a step
    // of 0.02 s, a force of 10 adds 0.1 to the speed and an acceleration of 10 adds 0.2.
    btVector3 velocity = ToBullet(body._velocity) + resisted(body._forces) / body._mass + direct(body._forces);
    if (body._useGravity)
        velocity += ToBullet(gravity) * seconds;
    // Strong drag stops the body at most: 60 over 0.02 s would give a factor of -0.2 and turn it
    // round, so 0 is used.
    velocity *= std::max(0.0f, 1 - body.Drag * seconds);

    btVector3 spin = ToBullet(body._angularVelocity) + _bullet->getInvInertiaTensorWorld() * resisted(body._torques) +
                     direct(body._torques);
    spin *= std::max(0.0f, 1 - body.AngularDrag * seconds);
    spin = ToBullet(ClampLength(FromBullet(spin), body.MaxAngularVelocity));

    // The factors also keep Bullet's contact impulses from moving a frozen axis, which masking the
    // velocity alone would not do.
    _bullet->setLinearFactor(FreeAxes(body._constraints, Freeze::PositionX));
    _bullet->setAngularFactor(FreeAxes(body._constraints, Freeze::RotationX));
    _bullet->setLinearVelocity(velocity * _bullet->getLinearFactor());
    _bullet->setAngularVelocity(spin * _bullet->getAngularFactor());
    // Cleared so that each push counts in one step only.
    body._forces = body._torques = {};
}

void Body::ReadBullet() {
    _source->_velocity = FromBullet(_bullet->getLinearVelocity());
    _source->_angularVelocity = FromBullet(_bullet->getAngularVelocity());
    if (IsSleeping())
        return;

    // Bullet tracks the mass frame; taking that off again gives the node's own pose.
    const btTransform now = _bullet->getWorldTransform() * _massFrame.inverse();
    btQuaternion rotation = now.getRotation();
    // A quaternion and its negative are the same turn. Staying on the last pose's side keeps the
    // two poses close for blending.
    if (rotation.dot(ToBullet(_pose.Rotation)) < 0)
        rotation = -rotation;
    MoveTo({FromBullet(now.getOrigin()), FromBullet(rotation.normalized())});
    _shownBlend = 0;
}

// Runs on the pose and velocity just read from Bullet: a ray along the step's travel finds a
// surface that the body's middle has crossed or come too close to, and the body is set back to it.
void Body::StopAtSurfaces() {
    if (!_mainSolid || IsSleeping())
        return;
    const float radius = _mainSolid->GetVolume().InnerRadius();
    const float clearance = kDeepestReach * radius;
    const btVector3 travel = _bullet->getLinearVelocity() * Time::Delta();
    // With an inner radius of 0.5 the clearance is 0.25, so at 0.02 s a step nothing slower than
    // 12.5 units a second is checked.
    if (travel.length2() < clearance * clearance)
        return;

    const btVector3 middle = _mainSolid->Pose().getOrigin();
    const btVector3 from = middle - travel;
    const btVector3 to = middle + travel.normalized() * clearance;
    const auto hit = Simulation::Current().Shapes().CastRay(
        from, to,
        [&](const Shape& other) {
            if (other.IsTrigger() || &other.Owner() == this || !_mainSolid->Meets(other))
                return false;
            // Another dynamic body stops this one only if its inner radius is larger.
            return !other.Owner().IsDynamic() || other.GetVolume().InnerRadius() > radius;
        },
        true);
    if (!hit)
        return;

    // On a floor at y 0, a clearance of 0.25 puts the middle at y 0.25. The velocity is kept, so
    // Bullet still has an impact to resolve.
    const btVector3 stop = from.lerp(to, hit->Surface.Fraction) + hit->Surface.Normal * clearance;
    Teleport({_pose.Position + FromBullet(stop - middle), _pose.Rotation});
}

bool Body::MatchVelocityToMove(float seconds) {
    if (!_bullet || IsDynamic())
        return _pushing = false;

    const btTransform from = _bullet->getWorldTransform();
    const btTransform to = _transform * _massFrame;
    btVector3 velocity(0, 0, 0), spin(0, 0, 0);
    // The step after the last move finds both poses equal: the velocity becomes zero, the body is
    // put to sleep and false is returned. Without that extra step it would go on pushing while
    // standing still.
    _pushing = !(from == to);
    if (_pushing && from.getOrigin().distance(to.getOrigin()) < kJumpDistance)
        btTransformUtil::calculateVelocity(from, to, seconds, velocity, spin);

    _bullet->setWorldTransform(to);
    _bullet->setLinearVelocity(velocity);
    _bullet->setAngularVelocity(spin);
    _bullet->forceActivationState(_pushing ? ACTIVE_TAG : ISLAND_SLEEPING);
    return _pushing;
}

} // namespace gm::physics
