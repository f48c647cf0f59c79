/*
 * Runs a boss that alternates ordinary driving with short straight charges. One routine, started
 * on enabling, waits out the reload, then waits for a clear run at the target, and sees the charge
 * through before it reloads again. A charge ends when its time is up, when the car leaves the
 * ground, or when a bite raises the flag that the dash loop polls. Death and the end of the game
 * break off the whole cycle.
 */
#include "gameplay/cars/enemies/car_boss_2.h"

#include "engine/physics/physics.h"
#include "gameplay/audio/car_enemy_sound.h"
#include "gameplay/cars/enemies/car_boss_turbo_bite.h"
#include "gameplay/game/layers.h"

namespace gm {
namespace {

constexpr LayerMask kSightLayers = MaskOf(Layers::kPlayer, Layers::kWall);
constexpr float kPushDivisorOnCar = 5;
constexpr float kSpeedLeftAfterBite = 0.25f;

} // namespace

void Car_Boss_2::OnEnable() {
    BossCar::OnEnable();
    _isStopedTurboBite = isCanTurn = true;
    turboBiteSystem->Init(*this);
    _dalayer_Cor = StartRoutine(DashAgainAndAgain());
}

Routine Car_Boss_2::DashAgainAndAgain() {
    while (true) {
        co_await Seconds(timeReloadTurboBite);
        co_await NextFrame();
        co_await Until([this] { return HasClearRun(); });
        co_await Dash();
    }
}

bool Car_Boss_2::HasClearRun() const {
    if (!TargetToMove)
        return false;
    const Vec3 toTarget = TargetToMove->Position() - node().Position();
    const float distance = toTarget.Length();
    // Both distance limits are exclusive: with 5 and 15, a target at exactly 5 or 15 gets no
    // charge.
    if (distance <= minDistToTurboBite || distance >= maxDistToTurboBite ||
        Angle(toTarget, node().Forward()) >= minAngleToTurboBite)
        return false;
    // The ray stops at the first player or wall it meets, so a wall in between hides the player,
    // while objects on other layers do not block the view.
    const auto seen = Physics::Raycast(node().Position(), toTarget.Normalized(), maxDistToTurboBite, kSightLayers);
    return seen && seen->Other->node().HasTag(Tags::kPlayer);
}

Routine Car_Boss_2::Dash() {
    _isStopedTurboBite = false;
    turboBiteSystem->Show();
    if (carEnemySoundSystem)
        carEnemySoundSystem->PlayOneShotByEvent(CarSoundEvents::EnemyEvents::TurboBite);
    // Turns already under way are cleared as well as forbidden, or the car would carry one into
    // the charge.
    turnLeft = turnRight = isCanTurn = false;

    for (float seconds = 0; !_isStopedTurboBite && seconds < timeDurationTurboBite && onGround;) {
        seconds += Time::Delta();
        if (Time::Delta() > 0) // in a pause, pushes would pile up
            PushDash();
        co_await NextFrame();
    }
    EndDash();
}

void Car_Boss_2::PushDash() {
    // Squared speed is compared with a squared limit: 500 stands for about 22.4 units a second.
    // Above it the pushes pause, but the speed is not cut.
    if (Body_RB->Velocity().SqrLength() >= turboMaxSpeed)
        return;
    // Slow motion has as many frames, but fewer steps for their pushes to act in.
    const float push = turboMaxSpeedAcceleration * Time::Scale() / (OnGround_OnCar ? kPushDivisorOnCar : 1);
    Body_RB->AddForce(node().Forward() * push, ForceMode::Acceleration);
}

void Car_Boss_2::EndDash() {
    _isStopedTurboBite = isCanTurn = true;
    turboBiteSystem->Hide();
}

void Car_Boss_2::EatCarAction(Car& car) {
    // A player touched while the jaws are not armed is eaten in the ordinary way.
    if (car.CurrentActorType != ActorType::Player || !turboBiteSystem->IsBiting()) {
        BossCar::EatCarAction(car);
        return;
    }
    turboBiteSystem->Bite(car);
    _isStopedTurboBite = true;
    Body_RB->SetVelocity(Body_RB->Velocity() * kSpeedLeftAfterBite);
}

void Car_Boss_2::DeathFunctional() {
    BossCar::DeathFunctional();
    GiveUp();
}

void Car_Boss_2::SetEndGame() {
    BossCar::SetEndGame();
    GiveUp();
}

void Car_Boss_2::GiveUp() {
    StopRoutine(_dalayer_Cor);
    // A routine stopped in mid-charge does not reach the EndDash at its own end, so steering is
    // given back here.
    EndDash();
    turboBiteSystem->Disable();
}

} // namespace gm
