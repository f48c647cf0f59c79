#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace gm {

namespace physics {
class Body;
}

enum class ForceMode {
    Force,         // for one step, divided by the mass
    Acceleration,  // for one step, whatever the mass
    Impulse,       // all at once, divided by the mass
    VelocityChange // all at once, whatever the mass
};

// World axes along which a body cannot move, or about which it cannot turn. They combine with |.
enum class Freeze {
    None = 0,
    PositionX = 1,
    PositionY = 2,
    PositionZ = 4,
    Position = 7,
    RotationX = 8,
    RotationY = 16,
    RotationZ = 32,
    Rotation = 56,
    All = 63
};

constexpr Freeze operator|(Freeze a, Freeze b) {
    return static_cast<Freeze>(static_cast<int>(a) | static_cast<int>(b));
}

// Moves its node by physics, with the colliders at and below it. To move it by hand, write the node's pose: it keeps
// its velocity. Inside a physics step the node has the true pose; between steps, one blended for display.
class RigidBody : public PassiveComponent {
public:
    explicit RigidBody(float mass = 1) { SetMass(mass); }

    float Drag = 0; // each step multiplies the velocity by max(0, 1 - Drag * step)
    float AngularDrag = 0.05f;
    float MaxAngularVelocity = 7; // radians a second

    float Mass() const { return _mass; }
    void SetMass(float mass);
    // In the node's space, unscaled. Until it is set, the middle of the solid colliders serves.
    void SetCenterOfMass(Vec3 local);
    Vec3 WorldCenterOfMass() const;

    bool UsesGravity() const { return _useGravity; }
    void SetUseGravity(bool use);

    // A kinematic body follows its node and pushes others. Switching, either way, stops the body.
    bool IsKinematic() const { return _kinematic; }
    void SetKinematic(bool kinematic);

    Freeze Constraints() const { return _constraints; }
    void SetConstraints(Freeze constraints);
    void SetFreezeRotation(bool freeze); // keeps the position's constraints

    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity);
    Vec3 AngularVelocity() const { return _angularVelocity; } // radians a second about the world's axes
    void SetAngularVelocity(Vec3 velocity);
    // Clears both velocities and the forces that have not acted yet. Deactivating the node does so too.
    void Stop();

    // These add up and act in the next step. A kinematic or inactive body ignores them.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vec3 local, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vec3 local, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
    // Away from `center`, falling linearly to 0 at `radius` (0: no fall-off). `lift` aims the push as if the centre
    // lay that much lower.
    void AddExplosionForce(float force, Vec3 center, float radius, float lift = 0, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;

private:
    friend class Collider;
    friend class physics::Body;

    // What has been added since the last step, by whether it lasts the step and whether inertia resists it.
    struct Pushes {
        Vec3& operator[](ForceMode mode) { return ByMode[static_cast<int>(mode)]; }
        Vec3 ByMode[4];
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnNodeMoved() override;
    void ReattachColliders();
    void Rebuild();
    void Wake();
    bool TakesForces() const { return _body && !_kinematic; }

    float _mass = 1;
    std::optional<Vec3> _centerOfMass;
    bool _useGravity = true;
    bool _kinematic = false;
    Freeze _constraints = Freeze::None;
    Vec3 _velocity;
    Vec3 _angularVelocity;
    Pushes _forces;
    Pushes _torques;
    physics::Body* _body = nullptr; // while live
};

} // namespace gm
