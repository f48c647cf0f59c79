// The turbo: spent in sections, only on the ground. While it runs the car cannot be hurt or knocked round.

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/cars/cars_anim.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/cars/player/car_player_turbo_bite.h"

namespace gm {
namespace {

constexpr float kFullReserve = 100;
constexpr float kPushDivisorOnCar = 5;

} // namespace

void Car_Player::TurboLogic() {
    // Letting go of the button does not end a section; held on, it starts the next one when the
    // last is over.
    if (_canTurbo && !_turboWork_Section && Turbo_CurrentPercent > 0 && (guiTurboPress || Input::KeyHeld(Key::X)))
        StartRoutine(TurboSectionsDelayer());

    if (!onGround || !_turboWork_Section) {
        if (_turboInWork)
            StopTurbo();
        return;
    }

    // Fires on every step of a running turbo, not just the first.
    OnTurboStart.Fire();
    // The reserve can end below zero, 1 less 3 being -2, and the section still pushes until its
    // time is up.
    if (Turbo_CurrentPercent > 0)
        SetTurboReserve(Turbo_CurrentPercent - Turbo_ExpensePercentPerFrame);
    if (Body_RB->Velocity().SqrLength() < Turbo_MaxSpeed) {
        // On top of another car, a push of 50 falls to 10.
        const float push = Turbo_SpeedAcseleration / (OnGround_OnCar ? kPushDivisorOnCar : 1);
        Body_RB->AddForce(node().Forward() * push, ForceMode::Acceleration);
    }
    if (!_turboInWork)
        StartTurbo();
}

Routine Car_Player::TurboSectionsDelayer() {
    _turboWork_Section = true;
    co_await Seconds(TurboSection_Time);
    _turboWork_Section = false;
}

void Car_Player::StartTurbo() {
    _turboInWork = true;
    Body_RB->SetFreezeRotation(true);
    if (Turbo_Animator)
        Turbo_Animator->SetBool(cars_anim::kIsOn, true);
    if (TurboBite)
        TurboBite->Show();
}

void Car_Player::StopTurbo() {
    _turboInWork = _turboWork_Section = false;
    Body_RB->SetFreezeRotation(false);
    if (Turbo_Animator)
        Turbo_Animator->SetBool(cars_anim::kIsOn, false);
    OnTurboStop.Fire();
    if (TurboBite) {
        TurboBite->SetStartLightIntensity();
        // Hide merely disarms: BiteCorut itself goes on to fade the jaws and release the other
        // cars.
        TurboBite->Hide();
    }
}

void Car_Player::TurboAdd(float count) {
    SetTurboReserve(std::min(Turbo_CurrentPercent + count, kFullReserve));
}

void Car_Player::SetTurboReserve(float percent) {
    Turbo_CurrentPercent = percent;
    if (OnTurboCheng)
        OnTurboCheng(percent);
    // The bar is clamped, not the stored reserve: 40 scales it to 0.4, and -2 to 0.
    if (TurboBar)
        TurboBar->SetLocalScale(TurboBar->LocalScale().WithX(std::max(percent, 0.f) / kFullReserve));
}

} // namespace gm
