/*
 * Glides home-bound drones along while turning them toward a target, and sets up the guns they
 * carry. The shared steering reads a target and a flag that each drone's SetTarget fills in,
 * forwarding the same target to its guns. The gunner searches in its own Retarget routine, while
 * the other relies on the inherited CheckTarget.
 */
#include "gameplay/weapons/drones/gun_drones.h"

#include "gameplay/game/arena.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/weapons/guns/gun_controller.h"
#include "gameplay/weapons/guns/gun_rotate_platform.h"

namespace gm {

Ref<Gun_Controller> FirstGun(const Gun_RotatePlatform& platform) {
    // Only the first connector is looked at; guns on further connectors are not considered.
    if (platform.Guns.empty() || !platform.Guns.front().Gun) {
        Log::Error("{} has no gun on its first connector", platform.Describe());
        return nullptr;
    }
    return platform.Guns.front().Gun;
}

void AimingDron::OnPhysicsStep() {
    GlideTo(_targetToMove);
    const float budget = _rotateSpeed * Time::PhysicsStep();
    if (!_isTarget) {
        // The rest pose is kept in local space, so it follows the parent's rotation, while aiming
        // below works in world space.
        node().SetLocalRotation(RotateTowards(node().LocalRotation(), _defLocalRot, budget));
        return;
    }
    // A target lost now is still aimed at in this step, and the rest pose follows from the next.
    _isTarget = KeepsTarget();
    // The reference may be null by now, and the next line dereferences it.
    if (!_targetToAttack)
        return;
    const Quat look = Quat::LookRotation(_targetToAttack->Position() + _offset - node().Position());
    // The clamp works on the result of the limited turn, and normalising comes last so that the
    // node receives a unit quaternion.
    node().SetRotation(ClampQuatornion(RotateTowards(node().Rotation(), look, budget)).Normalized());
}

void Dron_Gunner::Init(const Upgrade& upgrade) {
    Dron::Init(upgrade);
    _timeReload = upgrade.TimeReload;
    for (const Ref<Gun_RotatePlatform>& platform : {Gun, Gun2}) {
        if (platform)
            Arm(*platform, upgrade);
    }
    // Started last, because Retarget reads the reload time and hands targets to the guns armed
    // above.
    StartRoutine(Retarget());
}

// In the test room the platform is initialised without the enemy generator and the gun is
// activated here. Elsewhere the platform gets the generator, and this method leaves the gun's
// activation alone.
void Dron_Gunner::Arm(Gun_RotatePlatform& platform, const Upgrade& upgrade) {
    const Ref<Gun_Controller> gun = FirstGun(platform);
    if (arena::InTestRoom()) {
        platform.Init();
        if (gun) {
            gun->Init(BulletType, upgrade.TimeReload, upgrade.Damage, upgrade.ShootingRadius);
            gun->Activate(true);
        }
        return;
    }
    platform.Init(_enemyGenerator);
    if (gun)
        gun->Init(BulletType, upgrade.TimeReload, upgrade.Damage, upgrade.ShootingRadius);
}

void Dron_Gunner::SetTarget(Ref<Node> target, float dist) {
    for (const Ref<Gun_RotatePlatform>& platform : {Gun, Gun2}) {
        if (!platform)
            continue;
        platform->Target = target;
        if (const Ref<Gun_Controller> gun = FirstGun(*platform))
            gun->SetTarget(target, dist);
    }
    // A null target takes the same path: platforms and guns receive it, and the body turns back to
    // rest.
    _targetToAttack = target;
    _isTarget = bool(target);
}

bool Dron_Gunner::KeepsTarget() const {
    // Stricter than the base check: a target that still exists but was switched off is given up
    // too.
    return _targetToAttack && _targetToAttack->IsActive();
}

// A reload's time into play, and every reload's time after, it takes the nearest target or lets go of the last.
Routine Dron_Gunner::Retarget() {
    while (true) {
        co_await PlayStarts();
        co_await Seconds(_timeReload);
        SetTarget(FindTarget());
    }
}

void Dron_MiniUFO::Init(const Upgrade& upgrade) {
    _radiusCheckTarget = upgrade.RadiusCheckTarget;
    ClampXZ = upgrade.ClampRotateXZ;
    Dron::Init(upgrade);
    ReInit(upgrade, Pool::BulletType::bulletType5_projectile_laser_small);
}

// Gun has to be assigned beforehand; it is used directly here and in SetTarget.
void Dron_MiniUFO::ReInit(const Upgrade& upgrade, Pool::BulletType bulletType) {
    Gun->Init(bulletType, upgrade.TimeReload, upgrade.Damage, upgrade.ShootingRadius);
    Gun->Activate(true);
}

void Dron_MiniUFO::SetTarget(Ref<Node> target, float dist) {
    _targetToAttack = target;
    _isTarget = bool(target);
    Gun->SetTarget(target, dist);
}

} // namespace gm
