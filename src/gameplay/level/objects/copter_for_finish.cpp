/*
 * Flies a helicopter down to a target and, when the target is the player's car, hangs the car on
 * itself and climbs away. StartFlyDownToTarget picks the target and schedules the flight through
 * SetStateAfter; OnFrame then moves the node according to _copterState. Arrival parks it in
 * StayingWait, and a scheduled state or a new order takes it on from there.
 */
#include "gameplay/level/objects/copter_for_finish.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/cars/car.h"
#include "gameplay/game/game_funcs.h"
#include "gameplay/game/layers.h"
#include "gameplay/level/level_anim.h"
#include "gameplay/level/level_controller.h"

namespace gm {

namespace {

constexpr float kArrivalDistance = 0.02f;
constexpr Vec3 kAboveTarget{0, 0.5f, 0};
constexpr Vec3 kClimb{0, 200, 0};

} // namespace

void CopterForFinish::OnCreate() {
    node().SetParent(nullptr);
    CopterChildGO->SetActive(false);
    copterAnimator->SetBool(level_anim::kActive, false);
}

void CopterForFinish::StartFlyDownToTarget(Ref<Node> target, bool targetIsPlayer) {
    copterAnimator->SetBool(level_anim::kActive, false);
    CopterChildGO->SetActive(true);
    _targetTransform = target;
    if (targetIsPlayer) {
        // The sky point comes from the car's position now, not at pick-up: with the car at height
        // 3, the climb ends at 203.
        _skyPos = target->Position() + kClimb;
        _copterState = CopterState::StayingWait; // or it would reach the car as if that were the landing point
        SetStateAfter(1, CopterState::FlyToPlayer);
    } else {
        SetStateAfter(1.5f, CopterState::FlyToTargetPos);
    }
}

// The last order holds: a landing that is still due must not call off a pick-up.
void CopterForFinish::SetStateAfter(float seconds, CopterState state) {
    StopRoutine(_nextState);
    _nextState = StartRoutine(GameFuncs::DoActionAfterTime_Cor(Seconds(seconds), [=, this] { _copterState = state; }));
}

void CopterForFinish::OnFrame() {
    if (_copterState == CopterState::FlyToTargetPos || _copterState == CopterState::FlyToPlayer)
        FlyToTarget();
    else if (_copterState == CopterState::FlyUp)
        FlyUP_WithTarget();
}

bool CopterForFinish::FlyToward(Vec3 goal) {
    // MoveTowards stops at the goal instead of passing it, so a long frame cannot make the copter
    // swing around the target.
    node().SetPosition(MoveTowards(node().Position(), goal, FlySpeed * Time::Delta()));
    return Distance(node().Position(), goal) < kArrivalDistance;
}

void CopterForFinish::FlyToTarget() {
    // The goal is worked out anew each frame, so the copter follows a car that still moves.
    if (!_targetTransform || !FlyToward(_targetTransform->Position() + kAboveTarget))
        return;
    // Read first, because the next line overwrites the state it depends on.
    const bool isAtPlayer = _copterState == CopterState::FlyToPlayer;
    _copterState = CopterState::StayingWait;
    copterAnimator->SetBool(level_anim::kActive, !isAtPlayer);
    if (isAtPlayer)
        MagnetPlayerAndAfterTimeFlyUP();
}

void CopterForFinish::MagnetPlayerAndAfterTimeFlyUP() {
    Node& load = *_targetTransform;
    if (const Ref<Car> car = load.Get<Car>()) {
        car->Body_RB->SetKinematic(true);
        car->CanGo = false;
    }
    // Attach first: the zero position has to be relative to the hanging point, not to the former
    // parent.
    load.SetParent(PointPosMagnetingPlayer);
    load.SetLocalPosition(Vec3::Zero);
    load.SetLayer(Layers::kHeld);

    if (const Ref<Node> confetti = Level_Controller::Instance()->FinishParticles)
        confetti->Get<Animator>()->SetBool(level_anim::kIsOn, false);
    PickedUp.Fire();
    SetStateAfter(1.15f, CopterState::FlyUp);
}

void CopterForFinish::FlyUP_WithTarget() {
    if (FlyToward(_skyPos))
        _copterState = CopterState::None;
}

} // namespace gm
