#include "gameplay/weapons/traps/trap_teeths.h"

#include "engine/physics/physics.h"
#include "gameplay/cars/civils/car_civil.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/cars/player/car_player.h"

namespace gm {

namespace {

constexpr float kArrivalDegrees = 0.05f;
constexpr int kBiteFrames = 4;
constexpr float kExtraHoldSeconds = 0.25f; // for the jaws to get out of the way

} // namespace

void Trap_Teeths::OnStart() {
    SetJawsSolid(false);
    Silence();
}

void Trap_Teeths::Show() {
    _currentTimeShowed = 0;
    _phase = Phase::Rising;
    SetJawsSolid(true);
    SoundStroke();
}

void Trap_Teeths::Hide() {
    _phase = Phase::Sinking;
    SetJawsSolid(false);
    SoundReturn();
}

void Trap_Teeths::SetJawsSolid(bool solid) {
    for (const Ref<Node>& jaw : {TransformLeftTeeths, TransformRightTeeths})
        jaw->Get<Collider>()->SetEnabled(solid);
}

void Trap_Teeths::OnPhysicsStep() {
    // A revive lets the caught car go before the jaws would: from then on it is the player's to steer.
    if (_rbCar && !_rbCar->IsKinematic())
        std::exchange(_rbCar, nullptr)->SetFreezeRotation(false);
    if (_rbCar)
        _rbCar->node().SetRotation(_fixedCarRot);

    if (_phase == Phase::Rising && RotateTo_RetTrue_IfEnd(EulerAnglesShowed, SpeedShowing)) {
        _phase = Phase::Up;
        StartRoutine(BlinkDamage());
    } else if (_phase == Phase::Sinking && RotateTo_RetTrue_IfEnd(EulerAnglesHidden, SpeedHidding)) {
        _phase = Phase::Down;
    }

    if (_phase == Phase::Up && (_currentTimeShowed += Time::Delta()) > TimeToHide)
        Hide();
}

bool Trap_Teeths::RotateTo_RetTrue_IfEnd(Vec3 rotateTo, float speed) {
    Vec3 angles = MoveTowards(TransformLeftTeeths->LocalEuler(), rotateTo, speed);
    const bool hasArrived = Distance(angles, rotateTo) < kArrivalDegrees;
    if (hasArrived)
        angles = rotateTo;
    TransformLeftTeeths->SetLocalEuler(angles);
    TransformRightTeeths->SetLocalEuler(-angles);
    return hasArrived;
}

void Trap_Teeths::OnTriggerEnter_TrapAction() {
    if ((_phase == Phase::Down || _phase == Phase::Rising) && !_pendingRise.IsRunning())
        _pendingRise = StartRoutine(ShowCoroutine());
}

void Trap_Teeths::OnTriggerEnter_TrapAction(Collider&, Car_Player& car, Param zone) {
    Bite(car, zone);
}

void Trap_Teeths::OnTriggerEnter_TrapAction(Collider&, Car_Enemy& car, Param zone) {
    Bite(car, zone);
}

void Trap_Teeths::OnTriggerEnter_TrapAction(Collider&, Car_Civil& car, Param zone) {
    Bite(car, zone);
}

Routine Trap_Teeths::ShowCoroutine() {
    Tripped.Fire();
    co_await Seconds(TimeToShow);
    Show();
}

Routine Trap_Teeths::BlinkDamage() {
    TriggerDamageGO->SetActive(true);
    co_await Frames(kBiteFrames);
    TriggerDamageGO->SetActive(false);
}

void Trap_Teeths::Bite(Car& car, Param zone) {
    if (zone != kBiteZone)
        return;
    car.GetDmgByType(node(), Car::DamageType::Eat, Damage, nullptr);
    TriggerDamage(car);
}

void Trap_Teeths::TriggerDamage(Car& car) {
    // A car that the bite has finished goes back to the pool, or waits for a revive: neither is to be held.
    // The player's car at no hit points is not dead yet, but waits for the revive.
    const bool isFinished = car.IsDeath || car.HP_CurrentPoints <= 0;
    if (const Ref<RigidBody> body = car.node().Get<RigidBody>(); body && !isFinished && car.node().IsActive())
        StartRoutine(FixedRB(body));
}

Routine Trap_Teeths::FixedRB(Ref<RigidBody> body) {
    _rbCar = body;
    _fixedCarRot = body->node().Rotation();
    body->SetKinematic(true);
    body->SetFreezeRotation(true);
    co_await Seconds(TimeToHide + kExtraHoldSeconds);
    _rbCar = nullptr;
    if (!body)
        co_return;
    body->SetFreezeRotation(false);
    body->SetKinematic(false);
}

} // namespace gm
