#pragma once

// Drones that stay at home and shoot from there.

#include "gameplay/weapons/drones/dron.h"

namespace gm {

class Gun_Controller;
class Gun_RotatePlatform;

// Glides with its drone point, and faces its target.
class AimingDron : public Dron {
public:
    Vec3 _offset{0, 0.2f, 0}; // from the target's origin to where it aims

    bool HasTarget() const { return _isTarget; }

protected:
    void OnCreate() override { _defLocalRot = node().LocalRotation(); }
    void OnPhysicsStep() override;
    // Whether the target still deserves aiming at.
    virtual bool KeepsTarget() const { return bool(_targetToAttack); }

    Ref<Node> _targetToAttack;
    bool _isTarget = false;

private:
    Quat _defLocalRot;
};

// Carries one or two turrets, each with a gun on its first connector.
class Dron_Gunner : public AimingDron {
public:
    Ref<Gun_RotatePlatform> Gun;
    Ref<Gun_RotatePlatform> Gun2; // may be null
    Pool::BulletType BulletType = Pool::BulletType::bulletType1;

    void Init(const Upgrade& upgrade) override;
    using Dron::SetTarget;
    void SetTarget(Ref<Node> target, float dist) override;

private:
    bool KeepsTarget() const override;
    void Arm(Gun_RotatePlatform& platform, const Upgrade& upgrade);
    Routine Retarget();

    float _timeReload = 0;
};

// Aims its one laser with its whole body.
class Dron_MiniUFO : public AimingDron {
public:
    Ref<Gun_Controller> Gun;

    void Init(const Upgrade& upgrade) override;
    void ReInit(const Upgrade& upgrade, Pool::BulletType bulletType);
    using Dron::SetTarget;
    void SetTarget(Ref<Node> target, float dist) override;

private:
    void OnStart() override { StartRoutine(CheckTarget()); }
};

// The first connector's gun of a drone's turret; null, with an error, when it has none.
Ref<Gun_Controller> FirstGun(const Gun_RotatePlatform& platform);

} // namespace gm
