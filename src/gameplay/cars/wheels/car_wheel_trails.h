#pragma once

#include "engine/scene/node.h"

namespace gm {

class Car;
class RigidBody;
class TrailRenderer;

// One physics step in five is a check of the drift.
class DriftChecks {
public:
    // Call it on every physics step: true on the step that checks.
    bool Step();

private:
    int _checkCounter = 0;
};

// Neither straight ahead nor straight back, by more than `driftAngle` degrees.
bool IsSideSlip(Vec3 forward, Vec3 velocity, float driftAngle);

// Decides when tyres leave marks: from a sideways slide on the ground until a while after it.
class DriftWatch {
public:
    DriftWatch() = default;
    // `endTime` counts checks, of which there is one in five steps. `minSpeed` is squared.
    DriftWatch(float angle, int endTime, float minSpeed)
        : _driftAngle(angle), _driftEndTime(endTime), _driftEffectMinSpeed(minSpeed) {}

    // Call it on every physics step.
    void Step(Vec3 forward, Vec3 velocity, bool onGround);
    void Interrupt();
    bool IsTrailOn() const { return _isTrailOn; }

private:
    float _driftAngle = 0;
    int _driftEndTime = 30;
    float _driftEffectMinSpeed = 10;
    int _driftCounter = -1;
    DriftChecks _checks;
    bool _isTrailOn = false;
};

// Switches all of a car's tyre trails while it drifts.
class Car_WheelTrails_v2 : public Component {
public:
    RefList<TrailRenderer> Trails;

    void Init(Car& car, float driftAngle, int driftEndTime, float driftEffectMinSpeed);
    void DestroyTrails();
    bool IsTrailOn() const { return _drift.IsTrailOn(); }

private:
    void OnPhysicsStep() override;
    void OnDisable() override;
    void SetDriftTrail(bool on);

    Ref<Car> _car;
    DriftWatch _drift;
};

// The older kind, for one wheel, which feels for the ground with a trigger of its own. It switches its trail only
// when the counter and the trail disagree, so a trail once on marks until the counter runs out, slow or not; leaving
// the ground ends it at once.
class Car_WheelTrail : public Component {
public:
    Ref<TrailRenderer> Trail;

    void Init(RigidBody& rb, float driftAngle, int driftEndTime, float driftEffectMinSpeed);
    bool IsTrailOn() const { return _isTrailOn; }

private:
    void OnPhysicsStep() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void SetDriftTrail(bool on);

    Ref<RigidBody> _rb;
    float _driftAngle = 0;
    int _driftEndTime = 30;          // checks
    float _driftEffectMinSpeed = 10; // squared
    int _driftCounter = -1;
    DriftChecks _checks;
    bool _ground = true;
    bool _isTrailOn = false; // it emits
};

} // namespace gm
