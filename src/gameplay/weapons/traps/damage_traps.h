#pragma once

#include "engine/core/event.h"
#include "engine/math/vec.h"
#include "gameplay/weapons/traps/trap.h"

namespace gm {

// Water: drains every car that stays in its own trigger.
class Trap_OnTriggerDamage : public Component {
public:
    float DmgPerFrame = 1; // each physics step

private:
    void OnTriggerStay(Collider& other) override;
};

// Slides a blade between two points. The blade does its own damage.
class Trap_Saw : public Trap {
public:
    Ref<Node> TransformDynamicObj, PositionStart, PositionEnd; // siblings
    float Speed = 0.15f;                                       // units a physics step
    float TimePause = 0.2f;

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    Routine WaitTime();

    bool _canMove = true;
    bool _moveToStart = false;
    Vec3 _posStart, _posEnd;
};

// Raises a spike a while after something has come to stay on it. The spike does its own damage.
class Trap_Spike : public Trap, public StrokeSounds {
public:
    Ref<Node> TransformSpike;
    Vec3 PositionSpikeHide, PositionSpikeShow; // local
    float Speed = 1;                           // units a physics step
    float TimeWaitToShowSpike = 1;
    float TimeWaitToHideSpike = 1;
    Event<> Tripped;

private:
    enum class Phase { Idle, Waiting, Rising, Sinking };

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnTriggerStay_TrapAction() override;
    Routine WaitToShowSpike();
    Routine WaitToHideSpike();

    Phase _phase = Phase::Idle;
};

} // namespace gm
