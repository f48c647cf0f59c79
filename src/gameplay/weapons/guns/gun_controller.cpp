#include "gameplay/weapons/guns/gun_controller.h"

#include "engine/animation/animator.h"
#include "engine/sound/sound.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/weapons/guns/bullet.h"
#include "gameplay/weapons/weapons_anim.h"

namespace gm {
namespace {

constexpr float kSecondsBeforeFirstCheck = 0.25f;

} // namespace

void Gun_Controller::Init(Pool::BulletType bulletType, float shootRate, float damage, float shootingRadius) {
    BulletType = bulletType;
    ShootingRate_Sec = shootRate;
    Damage = damage;
    ShootingRadius = shootingRadius;
}

void Gun_Controller::Activate(bool activate) {
    _activate = activate;
    StopRoutine(_shoot_Corutine);
    if (activate && node().IsActive())
        _shoot_Corutine = StartRoutine(ShootDelayer());
}

void Gun_Controller::SetTarget(Ref<Node> target, float dist) {
    _target = target;
    _distToTarget = dist;
}

// The target is judged at the start of a volley only.
Routine Gun_Controller::ShootDelayer() {
    co_await Seconds(kSecondsBeforeFirstCheck);
    while (true) {
        if (!HasTargetInRange()) {
            co_await NextFrame();
            continue;
        }
        const bool mayFire = _activate && Level_Controller::IsGamePlay && _target->IsActive();
        if (mayFire)
            co_await Volley();
        co_await NextFrame();
        // Even a wait of nothing lasts a frame: a wind-up that takes the whole period leaves only the frame above.
        if (const float rest = ShootingRate_Sec - freezTimeBeforeShoot; rest > 0)
            co_await Seconds(rest);
    }
}

Routine Gun_Controller::Volley() {
    if (OnceAnimShoot)
        Trigger(weapons_anim::kIsAttack);
    if (freezTimeBeforeShoot > 0)
        co_await Seconds(freezTimeBeforeShoot);
    if (LineBullets == 0) {
        Shoot();
    } else {
        for (int shot = 0; shot < LineBullets; ++shot) {
            Shoot();
            co_await Seconds(TimeInLineToNext);
        }
    }
    if (ReloadAnimation_Sec > 0)
        StartRoutine(AnimationReloadDelayer());
}

// Timed so that the reload ends about when the next volley may start. An animation as long as the period or longer
// reloads at once: a wait of nothing would still cost a frame.
Routine Gun_Controller::AnimationReloadDelayer() {
    if (const float rest = ShootingRate_Sec - ReloadAnimation_Sec; rest > 0)
        co_await Seconds(rest);
    if (!soundReload.empty())
        Sound::PlayOneShot(soundReload, GNRpoint->Position());
    Trigger(weapons_anim::kIsReload);
}

void Gun_Controller::Shoot() {
    if (!OnceAnimShoot)
        Trigger(weapons_anim::kIsAttack);
    if (!referenceSound.empty())
        Sound::PlayOneShot(referenceSound, GNRpoint->Position());
    // The fan: 0, +R, -R, +2R, -2R...
    for (int i = 0; i < BulletsNum; ++i) {
        const float side = i % 2 == 1 ? 1.f : -1.f;
        Launch(side * static_cast<float>(BulletsRotate * ((i + 1) / 2)));
    }
}

void Gun_Controller::Launch(float yaw) {
    const Ref<Node> shot = Pool::GetBulletByType(BulletType);
    const Ref<Bullet> bullet = shot ? shot->Get<Bullet>() : nullptr;
    if (!bullet) {
        if (shot)
            Log::Error("The pool's \"{}\" has no Bullet", Pool::Name(BulletType));
        return;
    }
    shot->SetPose(GNRpoint->Position(), Quat::LookRotation(GNRpoint->Forward()));
    if (yaw != 0)
        shot->Rotate({0, yaw, 0});
    bullet->Init(_target, Damage, GunOnEnemy);
    if (!GunOnEnemy)
        bullet->BulletFromCar = BulletFromCar;
}

void Gun_Controller::Trigger(AnimId parameter) {
    if (ShootAnimator)
        ShootAnimator->SetTrigger(parameter);
}

} // namespace gm
