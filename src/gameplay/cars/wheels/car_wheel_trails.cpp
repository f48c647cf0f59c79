/*
 * Decides from heading and velocity when tyre trails emit. Both kinds of trail test for a side
 * slip on one physics step in five, load a counter when they find one, and count it down on later
 * checks so that marks outlast the slide. Car_WheelTrails_v2 leaves the decision to DriftWatch and
 * copies the answer to its trails, while Car_WheelTrail keeps its own counter and learns about the
 * ground from trigger calls.
 */
#include "gameplay/cars/wheels/car_wheel_trails.h"

#include "engine/particles/trail_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/cars/car.h"
#include "gameplay/game/layers.h"

namespace gm {
namespace {

constexpr int kStepsPerCheck = 5;

} // namespace

bool DriftChecks::Step() {
    if (++_checkCounter < kStepsPerCheck)
        return false;
    _checkCounter = 0;
    return true;
}

// With a driftAngle of 20, slips between 20 and 160 degrees count. At 90 or more the range is
// empty and nothing does.
bool IsSideSlip(Vec3 forward, Vec3 velocity, float driftAngle) {
    const float slip = Angle(forward, velocity);
    return slip > driftAngle && slip < 180 - driftAngle;
}

void DriftWatch::Step(Vec3 forward, Vec3 velocity, bool onGround) {
    if (!_checks.Step())
        return;
    // This must come before the interrupt below, which then also wipes a slide found in the air or
    // at too low a speed.
    if (IsSideSlip(forward, velocity, _driftAngle))
        _driftCounter = _driftEndTime;
    if (!onGround || velocity.SqrLength() < _driftEffectMinSpeed)
        Interrupt();
    // Tested before the decrement, so a count of 30 gives 30 checks of trail, or 150 physics
    // steps, from the last check that saw a slip.
    _isTrailOn = _driftCounter > 0;
    if (_isTrailOn)
        --_driftCounter;
}

void DriftWatch::Interrupt() {
    _driftCounter = 0;
    _isTrailOn = false;
}

void Car_WheelTrails_v2::Init(Car& car, float driftAngle, int driftEndTime, float driftEffectMinSpeed) {
    _car = car;
    _drift = {driftAngle, driftEndTime, driftEffectMinSpeed};
    SetDriftTrail(false);
}

void Car_WheelTrails_v2::DestroyTrails() {
    // The list is emptied first, so a later SetDriftTrail has no destroyed trail to touch.
    for (const Ref<TrailRenderer>& trail : std::exchange(Trails, {})) {
        if (trail)
            trail->node().Destroy();
    }
    SetEnabled(false);
}

void Car_WheelTrails_v2::OnPhysicsStep() {
    if (!_car)
        return;
    // A dead car counts as off the ground, which ends its trail at the next check.
    _drift.Step(_car->node().Forward(), _car->Body_RB->Velocity(), _car->onGround && !_car->IsDeath);
    SetDriftTrail(_drift.IsTrailOn());
}

void Car_WheelTrails_v2::OnDisable() {
    _drift.Interrupt();
    SetDriftTrail(false);
}

void Car_WheelTrails_v2::SetDriftTrail(bool on) {
    for (const Ref<TrailRenderer>& trail : Trails) {
        if (trail)
            trail->Emitting = on;
    }
}

void Car_WheelTrail::Init(RigidBody& rb, float driftAngle, int driftEndTime, float driftEffectMinSpeed) {
    _rb = rb;
    _driftAngle = driftAngle;
    _driftEndTime = driftEndTime;
    _driftEffectMinSpeed = driftEffectMinSpeed;
    SetDriftTrail(false);
}

void Car_WheelTrail::OnPhysicsStep() {
    if (!_rb || !_checks.Step())
        return;
    if (_ground && IsSideSlip(node().Forward(), _rb->Velocity(), _driftAngle))
        _driftCounter = _driftEndTime;
    if (_driftCounter <= 0) {
        if (_isTrailOn)
            SetDriftTrail(false);
        return;
    }
    if (!_isTrailOn)
        SetDriftTrail(true);
    // SetDriftTrail(true) may just have zeroed the counter, which leaves -1 here; the test for <=
    // 0 treats both alike.
    --_driftCounter;
}

void Car_WheelTrail::OnTriggerStay(Collider& other) {
    // Contact with anything else can't clear the flag; only leaving a ground collider does.
    _ground |= other.node().HasTag(Tags::kGround);
}

void Car_WheelTrail::OnTriggerExit(Collider& other) {
    if (!other.node().HasTag(Tags::kGround))
        return;
    _ground = false;
    _driftCounter = 0;
    SetDriftTrail(false);
}

// Marks only on the ground and fast enough; else the slide is over.
void Car_WheelTrail::SetDriftTrail(bool on) {
    const bool marks = _ground && _rb && _rb->Velocity().SqrLength() >= _driftEffectMinSpeed;
    if (!marks)
        _driftCounter = 0;
    // On means marking: were a slide begun too slow counted as on, the trail would never be switched on again until
    // a whole slide had run out unmarked.
    _isTrailOn = on && marks;
    if (Trail)
        Trail->Emitting = _isTrailOn;
}

} // namespace gm
