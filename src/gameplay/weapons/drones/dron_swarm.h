#pragma once

#include "gameplay/weapons/drones/dron.h"

namespace gm {

class Gun_Controller;

// One member of a swarm: a small gun that turns.
class Dron_Swarm_1_Dron : public Component {
public:
    Ref<Node> transformDronChild;
    Ref<Gun_Controller> Gun;
    Vec3 _offset{0, 0.5f, 0}; // from the target's origin to where it aims

    void SetTarget(Ref<Node> target, float dist);
    void ReInit(float speedRotation) { _speedRotation = speedRotation; }
    bool HasTarget() const { return _isTarget; }

private:
    void OnCreate() override { _defLocalRot = transformDronChild->LocalRotation(); }
    void OnPhysicsStep() override;

    Ref<Node> _transformTarget;
    Quat _defLocalRot;
    float _speedRotation = 15; // degrees a second
    bool _isTarget = false;
};

// Stays at home while its members fire, each at a slightly different pace.
class Dron_Swarm : public Dron {
public:
    RefList<Dron_Swarm_1_Dron> dron_Swarm_1_Drons;

    void Init(const Upgrade& upgrade) override;
    void ReInit(const Upgrade& upgrade, Pool::BulletType bulletType);
    using Dron::SetTarget;
    void SetTarget(Ref<Node> target, float dist) override { SetTargetToDrones(target, dist); }
    void SetTargetToDrones(Ref<Node> target, float dist);

private:
    void OnEnable() override { _countDrones = static_cast<int>(dron_Swarm_1_Drons.size()); }
    void OnStart() override { StartRoutine(CheckTarget()); }
    void OnPhysicsStep() override;

    int _countDrones = 0;
};

} // namespace gm
