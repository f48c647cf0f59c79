/*
 * Drains cars in a trigger and moves two other traps, a saw and a spike, between two local points.
 * StepToward does the moving from OnPhysicsStep, while the routines only wait and change the
 * state, `_canMove` or `_phase`, that the next step reads. StrokeSounds follows the spike's
 * phases.
 */
#include "gameplay/weapons/traps/damage_traps.h"

#include "engine/physics/collider.h"
#include "gameplay/cars/car.h"
#include "gameplay/level/objects/level_access.h"

namespace gm {

namespace {

// True on arrival.
bool StepToward(Node& part, Vec3 localGoal, float step) {
    constexpr float kArrivalDistance = 0.01f;
    part.SetLocalPosition(MoveTowards(part.LocalPosition(), localGoal, step));
    return Distance(part.LocalPosition(), localGoal) < kArrivalDistance;
}

} // namespace

void Trap_OnTriggerDamage::OnTriggerStay(Collider& other) {
    if (const Ref<Car> car = level::CarOf(other.node()))
        car->GetDmgByType(node(), Car::DamageType::Water, DmgPerFrame, nullptr);
}

void Trap_Saw::OnStart() {
    _posStart = PositionStart->LocalPosition();
    _posEnd = PositionEnd->LocalPosition();
}

void Trap_Saw::OnPhysicsStep() {
    if (_canMove && StepToward(*TransformDynamicObj, _moveToStart ? _posStart : _posEnd, Speed)) {
        // The goal is turned round before the pause, so the blade sets off the other way as soon
        // as `_canMove` is true again.
        _moveToStart = !_moveToStart;
        StartRoutine(WaitTime());
    }
}

Routine Trap_Saw::WaitTime() {
    _canMove = false;
    co_await Seconds(TimePause);
    _canMove = true;
}

void Trap_Spike::OnStart() {
    TransformSpike->SetLocalPosition(PositionSpikeHide);
    Silence();
}

void Trap_Spike::OnTriggerStay_TrapAction() {
    // Stays repeat for as long as something is there, so a new cycle may start only from Idle.
    if (_phase == Phase::Idle)
        StartRoutine(WaitToShowSpike());
}

void Trap_Spike::OnPhysicsStep() {
    if (_phase == Phase::Rising && StepToward(*TransformSpike, PositionSpikeShow, Speed))
        StartRoutine(WaitToHideSpike());
    else if (_phase == Phase::Sinking && StepToward(*TransformSpike, PositionSpikeHide, Speed))
        _phase = Phase::Idle;
}

Routine Trap_Spike::WaitToShowSpike() {
    // Waiting matches neither branch of OnPhysicsStep, which keeps the spike still during the
    // delay.
    _phase = Phase::Waiting;
    Tripped.Fire();
    co_await Seconds(TimeWaitToShowSpike);
    _phase = Phase::Rising;
    SoundStroke();
}

Routine Trap_Spike::WaitToHideSpike() {
    _phase = Phase::Waiting;
    co_await Seconds(TimeWaitToHideSpike);
    _phase = Phase::Sinking;
    SoundReturn();
}

} // namespace gm
