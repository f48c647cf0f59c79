#pragma once

#include "gameplay/weapons/bombs/bomb.h"

namespace gm {

// A propelled bomb. What it flies into takes a direct hit, and then the blast.
class Bomb_Rocket : public Bomb {
public:
    Ref<Node> Target;
    float SpeedAcseleration = 10;
    float RotateSpeed = 10; // degrees a step
    float TimeToRotate = 0.2f;
    bool AvtoTargeting = true;
    bool IgnoreGround = true;
    Pool::ProjectilesImpacts ProjectileImpact = Pool::ProjectilesImpacts::bullet_small_impact;
    // Fired from a car, it homes on the nearest live enemy car this near behind it, and with none flies straight back
    // from the car, at whatever follows. 0 leaves it to the template's target and the way it was put down.
    float RadiusFindTarget = 0;

    void SetProjectileImpact(Vec3 contactPoint);
    void Deactivate() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Collision& hit) override;

    Routine WaitToRotate();
    Routine Delay();
    void AimFromCar();

    bool _canRotate = false;
};

} // namespace gm
