/*
 * Charges the jaws while the turbo runs, then snaps them or lets them fade. Show starts BiteCorut,
 * which slows the other cars and waits on Charge; that loop grows the jaws and the damage
 * multiplier for as long as _isBites holds. BiteEnemy and Hide both end it by clearing that flag,
 * but only BiteEnemy goes on to Boom. The fade and the reload wait belong to the same routine, so
 * Show is refused until both are over. Init must come before a blast, which reads the bite damage
 * from the player's car.
 */
#include "gameplay/cars/player/car_player_turbo_bite.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "gameplay/cars/car.h"
#include "gameplay/cars/cars_anim.h"
#include "gameplay/cars/civils/civil_generator.h"
#include "gameplay/game/layers.h"
#include "gameplay/level/enemy_generator.h"
#include "gameplay/level/level_controller.h"

namespace gm {
namespace {

constexpr AnimId kCharging = cars_anim::kIsOn;
constexpr AnimId kSnap = cars_anim::kIsBite;
constexpr float kSlowDown = 50; // off the other cars' squared speed
constexpr float kFadedAlpha = 0.1f;
constexpr float kLightRecoveryFactor = 3;
constexpr float kNearestDistance = 0.01f;

} // namespace

void Car_Player_TurboBite::Init(Car& car) {
    _player = car;
}

void Car_Player_TurboBite::OnEnable() {
    _isBites = false;
    _startJawsScale = JawTop_Transform->LocalScale().x;
    if (const Ref<Level_Controller> level = Level_Controller::Instance()) {
        // The light to return to is read here, before a charge can dim it.
        _light_StartIntensity = level->GetLightStart();
        OnLightCheng = Bind(level.Get(), &Level_Controller::LightCheng);
    }
}

// The charge's routines end with the jaws: whatever of the charge is still under way is undone here, or the scene
// would stay dark and the other cars slow, and the next enabling would take the dimmed light for daylight.
void Car_Player_TurboBite::OnDisable() {
    // This flag doubles as the mark of a charge under way: it is true from the start of BiteCorut
    // to the end of the fade.
    if (!_othersSlowed)
        return;
    _isBites = false;
    SetStartLightIntensity();
    SetJawAlpha(0);
    SlowOtherCars(false);
    BiteAnimator->SetBool(kCharging, false);
}

void Car_Player_TurboBite::Show() {
    if (!_biteCorut.IsRunning())
        _biteCorut = StartRoutine(BiteCorut());
}

Routine Car_Player_TurboBite::BiteCorut() {
    BiteAnimator->SetBool(kCharging, true);
    // A snap leaves its animation and effect switched on; the next charge is where they are reset.
    BiteAnimator->SetBool(kSnap, false);
    BiteEffect->SetActive(false);
    SlowOtherCars(true);

    co_await Charge();

    // At an AlphaSpeed of 1 the alpha falls by 2 a second, so the fade takes 0.45 seconds to reach
    // 0.1 and is then cut to 0.
    for (float alpha = 1; alpha > kFadedAlpha;) {
        alpha -= Time::Delta() * AlphaSpeed * 2;
        SetJawAlpha(alpha);
        co_await NextFrame();
    }
    SetJawAlpha(0);
    SlowOtherCars(false);
    BiteAnimator->SetBool(kCharging, false);
    if (ReloadTime > 0)
        co_await Seconds(ReloadTime);
}

Routine Car_Player_TurboBite::Charge() {
    _isBites = true;
    _multiplier = StartMultiplier;
    float light = _light_StartIntensity;
    for (float seconds = 0; _isBites;) {
        seconds += Time::Delta();
        SetJawAlpha(seconds * AlphaSpeed);
        // Starting at 0.8 with a Light_Speed of 1, the light reaches its floor of 0.25 after 0.55
        // seconds.
        light = std::max(_light_StartIntensity - seconds * Light_Speed, minLightIntensity);
        SetLight(light);
        for (const Ref<Node>& jaw : {JawTop_Transform, JawBot_Transform})
            jaw->SetLocalScale(_startJawsScale + seconds * ScaleSpeed);
        if (Time::Delta() > 0) // a pause must not load the bite
            _multiplier += AddMultiplier_PerFrame;
        co_await NextFrame();
    }
    // Started on its own rather than awaited, so the light recovers while the jaws fade. It begins
    // at the dimmed value to avoid a jump.
    StartRoutine(LightOff(light));
}

Routine Car_Player_TurboBite::LightOff(float from) {
    for (float t = 0; t < 1;) {
        t += Time::Delta() * Light_Speed * kLightRecoveryFactor;
        SetLight(Lerp(from, _light_StartIntensity, t));
        co_await NextFrame();
    }
    // The last step can carry t past 1, so the exact starting light is set at the end.
    SetStartLightIntensity();
}

void Car_Player_TurboBite::BiteEnemy() {
    // The first contact takes the flag and later ones return, so a charge yields one blast.
    // Clearing it also ends the loop in Charge.
    if (!std::exchange(_isBites, false))
        return;
    BiteEffect->SetActive(true);
    BiteAnimator->SetBool(kSnap, true);
    Boom();
}

void Car_Player_TurboBite::Boom() {
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (!level)
        return;
    const float fullDamage = _multiplier * _player->EatDmgPerFrame;
    const Vec3 center = ExplosionPoint->Position();
    for (const Ref<Collider>& hit : Physics::OverlapSphere(center, TurboPush_Radius, MaskOf(Layers::kEnemy))) {
        Ref<Car> car;
        if (!hit || !level->TryGetCarByInstanceID(hit->node().InstanceId(), car, true, true, false))
            continue;
        // Measured from the jaws' node, while the sphere is centred on ExplosionPoint, so a hit
        // can lie beyond the radius; the clamp keeps its damage from turning negative. With a
        // radius of 10 and a full damage of 50, a car at 4 takes 30 and one at 10 takes none.
        const float distance =
            Clamp(Distance(node().Position(), hit->node().Position()), kNearestDistance, TurboPush_Radius);
        // Scaled by mass so that light and heavy cars are thrown alike.
        car->Body_RB->AddExplosionForce(car->Body_RB->Mass() * TurboPush_EnemyMultiplier, center, TurboPush_Radius);
        car->GetDmgByType(node(), Car::DamageType::EatTuboBite, fullDamage - fullDamage * distance / TurboPush_Radius,
                          _player);
    }
}

void Car_Player_TurboBite::SlowOtherCars(bool on) {
    // Repeating the current state does nothing, so BiteCorut and OnDisable can both release the
    // cars.
    if (std::exchange(_othersSlowed, on) == on)
        return;
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (level && level->Enemy_Generator)
        level->Enemy_Generator->SetDecelerating(on, kSlowDown);
    if (level && level->Civil_Generator)
        level->Civil_Generator->SetDecelerating(on, kSlowDown);
}

void Car_Player_TurboBite::SetJawAlpha(float alpha) {
    JawMaterial->Color.a = Clamp01(alpha);
}

void Car_Player_TurboBite::SetLight(float intensity) {
    if (OnLightCheng)
        OnLightCheng(intensity);
}

} // namespace gm
