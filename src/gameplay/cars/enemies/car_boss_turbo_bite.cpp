/*
 * Plays the giant jaws: they arm, grow while the level's light dims, snap, fade and reload.
 * _isBites leads from one phase to the next: Show starts the routine that sets it, Grow loops
 * while it holds, and Hide or Bite clears it, which lets the same routine go on to the fade. The
 * light recovers in a routine of its own. Init must come before Bite, which takes its damage and
 * its attacker from the boss.
 */
#include "gameplay/cars/enemies/car_boss_turbo_bite.h"

#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "gameplay/cars/cars_anim.h"
#include "gameplay/cars/enemies/car_boss_2.h"
#include "gameplay/level/level_controller.h"

namespace gm {
namespace {

constexpr AnimId kArmed = cars_anim::kIsOn;
constexpr AnimId kSnap = cars_anim::kIsBite;
constexpr float kFadedAlpha = 0.1f;
constexpr float kLightRecoveryFactor = 3;

} // namespace

void CarBoss_TurboBite::Init(Car_Boss_2& carBoss2) {
    _carBoss2 = carBoss2;
}

void CarBoss_TurboBite::OnEnable() {
    // Read on the first enabling and then kept, because Grow leaves the jaws enlarged and a later
    // reading would take that size for the original.
    _startJawsScale = _startJawsScale.value_or(jawLeft_Transform->LocalScale().x);
    SetJawAlpha(0);
    if (const Ref<Level_Controller> level = Level_Controller::Instance()) {
        _light_StartIntensity = level->GetLightStart();
        OnLightCheng = Bind(level.Get(), &Level_Controller::LightCheng);
    }
}

// Put away while armed (the developers' switch that hides the aliens), the jaws would leave the whole scene dimmed.
void CarBoss_TurboBite::OnDisable() {
    _isBites = false;
    BrightenAtOnce();
}

void CarBoss_TurboBite::Show() {
    if (!_bite_Cor.IsRunning())
        _bite_Cor = StartRoutine(BiteCorut());
}

void CarBoss_TurboBite::Bite(Car& targetCar) {
    if (!_isBites)
        return;
    targetCar.GetDmgByType(_carBoss2->node(), Car::DamageType::Eat, _carBoss2->dmgTurboBite, _carBoss2);
    biteEffectGO->SetActive(true);
    biteAnimator->SetBool(kSnap, true);
    // This merely clears the flag. Grow notices it on its next frame, and BiteCorut then carries
    // on with the fade.
    Hide();
}

void CarBoss_TurboBite::Disable() {
    biteAnimator->SetBool(kArmed, false);
    biteEffectGO->SetActive(false);
    BrightenAtOnce();
}

void CarBoss_TurboBite::BrightenAtOnce() {
    // Emptying the value also ends a RestoreLight still in progress, and makes a second call do
    // nothing.
    if (std::exchange(_lightIntensity, std::nullopt))
        SetLight(_light_StartIntensity);
}

Routine CarBoss_TurboBite::BiteCorut() {
    biteAnimator->SetBool(kArmed, true);
    biteEffectGO->SetActive(false);
    _isBites = true;
    co_await Grow();

    StartRoutine(RestoreLight());
    // The fade starts from full alpha, however far the jaws had faded in. At an alphaSpeed of 1 it
    // loses 2 a second, so it takes about 0.45 seconds to get from 1 to 0.1.
    for (float alpha = 1; alpha > kFadedAlpha;) {
        alpha -= Time::Delta() * alphaSpeed * 2;
        SetJawAlpha(alpha);
        co_await NextFrame();
    }
    SetJawAlpha(0);
    biteAnimator->SetBool(kArmed, false); // no sooner, or neither the snap nor the fade would be seen
    biteAnimator->SetBool(kSnap, false);
    if (reloadTime > 0)
        co_await Seconds(reloadTime);
}

Routine CarBoss_TurboBite::Grow() {
    for (float seconds = 0; _isBites;) {
        seconds += Time::Delta();
        SetJawAlpha(seconds * alphaSpeed);
        // From 0.8 at a light_Speed of 1, the light is at 0.5 after 0.3 seconds and rests at a
        // floor of 0.35 from 0.45 seconds on.
        _lightIntensity = std::max(_light_StartIntensity - seconds * light_Speed, minLightIntensity);
        SetLight(*_lightIntensity);
        for (const Ref<Node>& jaw : {jawLeft_Transform, jawRight_Transform})
            jaw->SetLocalScale(*_startJawsScale + seconds * scaleSpeed);
        co_await NextFrame();
    }
}

Routine CarBoss_TurboBite::RestoreLight() {
    for (float t = 0; _lightIntensity && t < 1;) {
        t += Time::Delta() * light_Speed * kLightRecoveryFactor;
        // The dimmed value stays fixed as the starting point while t grows: between 0.35 and 0.8,
        // a t of 0.5 gives 0.575.
        SetLight(Lerp(*_lightIntensity, _light_StartIntensity, t));
        co_await NextFrame();
    }
    _lightIntensity.reset();
}

void CarBoss_TurboBite::SetJawAlpha(float alpha) {
    // Grow passes ever larger values the longer the jaws stay armed, hence the clamp.
    jawMaterial->Color.a = Clamp01(alpha);
}

void CarBoss_TurboBite::SetLight(float intensity) {
    if (OnLightCheng)
        OnLightCheng(intensity);
}

} // namespace gm
