/*
 * Closes two plates on a timer and squeezes cars caught between them. Delayer only flips
 * `_isMoveToCenter`; OnPhysicsStep reads it and moves the plates in or back. Stays set a flag for
 * each side, which Checker_canMove turns into `_canMove`: false means that both sides are touched,
 * so the plates stop, shake and do damage. SetUp must finish first, as it records the positions
 * that every move aims at.
 */
#include "gameplay/weapons/traps/trap_press.h"

#include "engine/physics/physics.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/level/objects/level_access.h"

namespace gm {

namespace {

constexpr float kHalfGap = 0.2f; // between the closed plates
constexpr float kArrivalDistance = 0.01f;

} // namespace

Routine Trap_Press::SetUp() {
    while (!(_car_Player = level::Player()))
        co_await NextFrame();

    _defPos_Left = LeftObjTranform->LocalPosition();
    _defPos_Right = RightObjTranform->LocalPosition();
    // With the centre at z 0, the left plate stops at 0.2 and the right one at -0.2, which leaves
    // a gap of 0.4.
    _max_Left = _defPos_Left.WithZ(CenterPos->LocalPosition().z + kHalfGap);
    _max_Right = _defPos_Right.WithZ(CenterPos->LocalPosition().z - kHalfGap);
    _isSetUp = true;
    StartRoutine(Checker_canMove());
    StartRoutine(CheckerIsDeadCarPlayer());
    Silence();
}

void Trap_Press::GoPress() {
    // Both tests are needed. Before the plates set off, `_isDefPos` is still true and only the
    // handle shows a cycle; after the routine ends, only `_isDefPos` shows that they are still on
    // their way back.
    if (_isDefPos && !_cycle.IsRunning())
        _cycle = StartRoutine(Delayer());
}

bool Trap_Press::IsExistInList(const RigidBody& body) const {
    return std::find(_cacheRBs.begin(), _cacheRBs.end(), &body) != _cacheRBs.end();
}

void Trap_Press::OnTriggerStay_TrapAction(Collider&, Car& car, Param side) {
    _leftTriggered |= side == kLeft;
    _rightTriggered |= side == kRight;
    if (!_canMove && _isMoveToCenter)
        Squeeze(car);
}

void Trap_Press::OnTriggerExit_TrapAction(Collider& other) {
    if (const Ref<Car> car = level::CarOf(other.node()); car && car->Body_RB)
        car->Body_RB->SetConstraints(Freeze::None);
}

void Trap_Press::Squeeze(Car& car) {
    if (car.Body_RB) {
        car.Body_RB->SetConstraints(Freeze::PositionY);
        // Listed once, so that MoveToDefPos can free the body even if no exit is reported.
        if (!IsExistInList(*car.Body_RB))
            _cacheRBs.push_back(car.Body_RB);
    }
    // Counts stays, not steps: with a limit of 10 the 11th one hurts, which is the sixth step for
    // a car reported by both plates.
    if (++_currentFrame > MaxFrameToDamage) {
        _currentFrame = 0;
        car.GetDmgByType(node(), Car::DamageType::Collision, Damage, nullptr);
    }
}

Routine Trap_Press::Delayer() {
    Tripped.Fire();
    co_await Seconds(TimeToPress);
    _isMoveToCenter = true;
    SoundStroke();
    co_await Seconds(TimeToRet);
    _isMoveToCenter = false;
    SoundReturn();
}

Routine Trap_Press::Checker_canMove() {
    while (true) {
        _leftTriggered = _rightTriggered = false;
        co_await Frames(2);
        if (Time::Scale() == 0)
            continue; // no stays are reported in a pause
        _canMove = !(_leftTriggered && _rightTriggered);
        if (!_canMove && aeSound)
            aeSound->SetActive(true);
    }
}

// A car that is switched off but not dead is waiting to be revived, and needs room to come back.
Routine Trap_Press::CheckerIsDeadCarPlayer() {
    while (true) {
        _isPlayerDead = _car_Player && !_car_Player->node().IsActive() && !_car_Player->IsDeath;
        if (_isPlayerDead)
            MoveToDefPos(2 * SpeedToRet);
        co_await NextFrame();
    }
}

void Trap_Press::OnPhysicsStep() {
    if (!_isSetUp || _isPlayerDead)
        return;
    if (_isMoveToCenter)
        MoveToCenter();
    else
        MoveToDefPos(SpeedToRet);
}

void Trap_Press::MoveToCenter() {
    if (!_canMove) {
        if (UseShake)
            Shake();
    } else if (_max_Right.z - RightObjTranform->LocalPosition().z > kArrivalDistance) {
        // The right plate closes toward larger z, and its distance stands for both.
        _isDefPos = false;
        MovePlates(_max_Left, _max_Right, SpeedToCenter);
    }
}

void Trap_Press::MoveToDefPos(float speed) {
    if (aeSound)
        aeSound->SetActive(false);
    for (const Ref<RigidBody>& body : _cacheRBs) {
        if (body)
            body->SetConstraints(Freeze::None);
    }
    _cacheRBs.clear();

    // Tested before the move, so arrival is noticed on the next call.
    _isDefPos = RightObjTranform->LocalPosition().z - _defPos_Right.z <= kArrivalDistance;
    if (!_isDefPos) {
        _currentFrame = 0;
        MovePlates(_defPos_Left, _defPos_Right, speed);
    }
}

void Trap_Press::MovePlates(Vec3 left, Vec3 right, float speed) {
    // Ends the shaking, which would otherwise put the plates back where they were saved.
    _isShake = false;
    LeftObjTranform->SetLocalPosition(MoveTowards(LeftObjTranform->LocalPosition(), left, speed));
    RightObjTranform->SetLocalPosition(MoveTowards(RightObjTranform->LocalPosition(), right, speed));
}

void Trap_Press::Shake() {
    // Positions are saved only when a shake begins. Saving them again in mid-shake would store a
    // jolted position and let the plates drift.
    if (std::exchange(_isShake, true))
        return;
    _prevLeftPos_beforeShake = LeftObjTranform->LocalPosition();
    _prevRightPos_beforeShake = RightObjTranform->LocalPosition();
    // A loop still in its wait sees the flag set again and carries on, so no second one is
    // started.
    if (!_shaking.IsRunning())
        _shaking = StartRoutine(Shake_Coroutine());
}

Routine Trap_Press::Shake_Coroutine() {
    while (_isShake) {
        // ShakeSpeed caps the jolt: a draw of 0.5 with a cap of 0.2 gives 0.2.
        const Vec3 jolt = Vec3::Forward * MoveTowards(0, Random().Range(-ShakeRange, ShakeRange), ShakeSpeed);
        LeftObjTranform->SetLocalPosition(_prevLeftPos_beforeShake + jolt);
        RightObjTranform->SetLocalPosition(_prevRightPos_beforeShake - jolt);
        co_await Seconds(TimeToNextShake);
    }
}

} // namespace gm
