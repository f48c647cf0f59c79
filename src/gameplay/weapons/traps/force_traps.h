#pragma once

#include "engine/core/event.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/weapons/traps/trap.h"

namespace gm {

class MeshRenderer;
class ObjectMoveToDestroy;
class ObjectOnCollision;
class TrapTrigger;

// Pulls whatever stays in its trigger toward a point, in pulses.
class TrapMagnet : public Trap {
public:
    float MagnetPower = 500; // force for each unit of distance
    Ref<Node> MagnetPoint;
    float TimeMagneting = 1;
    float TimeReloading = 1;
    Event<bool> Switched;

    void MagnetByRB(RigidBody& body) const;

private:
    void OnStart() override { StartRoutine(Delayer()); }
    void OnTriggerStay_TrapAction(Collider& other) override;
    Routine Delayer();

    bool _isMagnet = false;
};

// Throws whatever enters it upward.
class Trap_Trampoline : public Trap {
public:
    float ForcePower = 7000; // an acceleration, for one step
    Event<> Bounced;

private:
    void OnTriggerEnter_TrapAction(Collider& other) override;
};

// A speed pad. It shoots a car the way that the car is facing.
class Trap_Turbo_SpringBoard : public Trap {
public:
    float ForcePower = 7000; // times the car's mass
    ForceMode Mode = ForceMode::Force;
    Ref<MeshRenderer> Mesh; // may be empty
    float Speed = 0.05f;    // how far its texture scrolls in a frame
    Event<> Launched;

    void AddForceToRB(RigidBody& body);

private:
    void OnFrame() override;
    void OnTriggerEnter_TrapAction(Collider& other, Car& car) override;
};

// Holds debris up until the first car comes by.
class Trap_DropDown : public Trap {
public:
    RefList<RigidBody> RigidbodyDynamics;
    RefList<ObjectOnCollision> objectsOnCollisions;
    RefList<ObjectMoveToDestroy> objectsMoveToDestroy;
    Ref<Node> aeSound_Drop;
    float timeToDisableSoundDrop = 1.5f;
    Event<> Dropped;

private:
    void OnCreate() override;
    void OnTriggerEnter_TrapAction(Collider& other, Car& car) override;
    void SetHeld(bool held);

    Ref<TrapTrigger> _trigger;
    bool _isExecuted = false;
};

} // namespace gm
