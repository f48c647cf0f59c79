#pragma once

#include "engine/animation/anim_id.h"
#include "engine/scene/node.h"
#include "gameplay/game/pool.h"

namespace gm {

class Animator;
class Car;

// One gun. Its owner hands it a target and that target's distance; it fires volleys of pooled bullets along its muzzle.
class Gun_Controller : public Component {
public:
    Ref<Animator> ShootAnimator;    // triggers "is_ATTACK", "is_RELOAD"; may be null
    Ref<Node> GNRpoint;             // the muzzle
    float freezTimeBeforeShoot = 0; // the wind-up, which is a part of the fire period
    float ShootingRate_Sec = 1;
    float ShootingRadius = 5;
    Pool::BulletType BulletType = Pool::BulletType::bulletType1;
    float Damage = 0;      // of each bullet
    int BulletsNum = 1;    // in a shot's fan
    int BulletsRotate = 0; // degrees between them
    int LineBullets = 0;   // shots in a burst; 0 is a single shot
    float TimeInLineToNext = 0;
    float ReloadAnimation_Sec = 0;
    bool GunOnEnemy = false;
    bool OnceAnimShoot = false; // one attack trigger for a whole volley
    Ref<Car> BulletFromCar;
    std::string referenceSound;
    std::string soundReload;

    void Init(Pool::BulletType bulletType, float shootRate, float damage, float shootingRadius);
    // Restarts the fire loop, or ends it.
    void Activate(bool activate);
    // Holds fire, but leaves the loop running.
    void DeActivate() { _activate = false; }
    void SetTarget(Ref<Node> target, float dist);
    void Shoot();

private:
    void OnDisable() override { _activate = false; }
    void OnDestroy() override { StopRoutine(_shoot_Corutine); }

    Routine ShootDelayer();
    Routine Volley();
    Routine AnimationReloadDelayer();
    bool HasTargetInRange() const { return _target && _distToTarget <= ShootingRadius; }
    void Trigger(AnimId parameter);
    void Launch(float yaw);

    Ref<Node> _target;
    float _distToTarget = 0;
    bool _activate = false;
    RoutineHandle _shoot_Corutine;
};

} // namespace gm
