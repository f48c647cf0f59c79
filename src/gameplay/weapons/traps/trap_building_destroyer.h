#pragma once

#include "engine/core/event.h"
#include "engine/math/vec.h"
#include "gameplay/weapons/traps/trap.h"
#include <string>

namespace gm {

class RigidBody;

// A wrecking ball. It swings about its pivot's Z, and flings the cars that it meets.
class Trap_BuildingDestroyer : public Trap {
public:
    Ref<Node> DynamicTranform; // the pivot
    Ref<Node> SphereTransform;
    float Speed = 10;    // degrees a physics step at the fastest are 0.6 of this
    Vec3 RotateMaxAngle; // only z counts
    float Damage = 30;
    float ForcePower = 120; // accelerations, for one step: sideways and up
    float YForce = 70;
    float ForceRotate = 50;
    Vec3 RotateRB; // the axis that a car is spun about
    std::string refSound_Kick;
    Event<> TurnedBack;

    void RotateToLeft();
    void RotateToRight();
    void ForceRB(RigidBody& body, Car& car);

private:
    void OnStart() override;
    void OnPhysicsStep() override { RotateTo(); }
    void OnTriggerEnter_TrapAction(Collider& other, Car& car) override;
    void RotateTo();
    Routine DisableStabilize_Wait_Enable(Ref<Car> car);
    Routine DisableTurnOn_Wait_Enable(Ref<Car> car);
    Routine SuspendFlag(Ref<Car> car, bool Car::* flag, float seconds);
    float Direction() const { return _rotToRight ? -1.f : 1.f; }

    bool _rotToRight = false;
};

} // namespace gm
