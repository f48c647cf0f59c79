// From the two turn inputs to motion: steering, the back turn, the reverse gear and the stabilisers.

#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/level/enemy_generator.h"
#include "gameplay/level/level_controller.h"

namespace gm {
namespace {

constexpr int kStepsBetweenEnemyScans = 5;
constexpr int kTurnHeld = -1;

// Near the vertical, Euler angles swap their meanings.
bool IsNearlyUpright(float pitch) {
    // Pitch is taken as 0 to 360, so 80 and 285 both count as close to the vertical, while 60 does
    // not.
    return (pitch > 65 && pitch <= 90) || (pitch > 270 && pitch <= 300);
}

} // namespace

void Car_Player::OnPhysicsStep() {
    if (!IsActive || !Level_Controller::IsGamePlay || !Level_Controller::IsPlayerCanTakeDmg)
        return;
    Car::OnPhysicsStep();
    // Five steps pass by and the sixth scans: the counter climbs from 0 to 6, exceeds 5 and starts
    // over.
    if (++_currentFrameToFreezingEnemies > kStepsBetweenEnemyScans) {
        _currentFrameToFreezingEnemies = 0;
        DecelerationEnemiesLogic();
    }
    // The push reads goBack before GoBackFunction updates it, so the reverse gear begins to push
    // one step after it is engaged.
    PushBack();
    StraightenDrift();
    TurboLogic();
    if (PoliceBack_ON)
        PoliceBackFunction();
    if (GoBack_ON)
        GoBackFunction();
    if (StabilizeON_FB && !onGround)
        StabilizerFunction();
}

// In the air every flag stays as it was at take-off.
void Car_Player::PressedTurns() {
    if (!onGround || _tutorialLockTurns)
        return;
    _pressedLeft = guiLeftPress || Input::KeyHeld(Key::Left) || Input::KeyHeld(Key::A);
    _pressedRight = guiRightPress || Input::KeyHeld(Key::Right) || Input::KeyHeld(Key::D);
    // During a back turn or in reverse, PoliceBackFunction and GoBackFunction own turnLeft and
    // turnRight. The pressed flags are still updated, since letting go of an input is what ends
    // either mode.
    if (!_policeBack && !goBack) {
        turnLeft = _pressedLeft;
        turnRight = _pressedRight;
    }
    if (_pressedLeft || _pressedRight)
        _stabilizeOutDrift_Counter = kTurnHeld;
}

void Car_Player::SetUnPressAllControlls() {
    guiLeftPress = guiRightPress = guiBombPress = false;
    _pressedLeft = _pressedRight = false;
    StopTurbo();
    turnLeft = turnRight = false;
}

// The counter has three states: negative once a turn has been pressed, positive for the steps of
// straightening left after the release, and zero for none. Leaving the ground cancels it.
void Car_Player::StabilizeOutDrift_Checker() {
    if (!onGround)
        _stabilizeOutDrift_Counter = 0;
    else if (StabilizeOutDrift && !_pressedLeft && !_pressedRight && _stabilizeOutDrift_Counter < 0)
        _stabilizeOutDrift_Counter = StabilizeOutDrift_TimeInFrames;
}

void Car_Player::StraightenDrift() {
    if (!onGround || _stabilizeOutDrift_Counter <= 0)
        return;
    --_stabilizeOutDrift_Counter;
    const Vec3 forward = node().Forward();
    const Vec3 velocity = Body_RB->Velocity();
    // Points from the heading to the direction of travel. Facing (0, 0, 1) at velocity (6, 0, 8)
    // it is (0.6, 0, -0.2). The cross product below is then 6, the speed times the sine of the
    // angle, so at higher speed a smaller angle passes the threshold.
    const Vec3 astray = velocity.Normalized() - forward;
    if (astray.x != 0 && astray.z != 0 && std::abs(Cross(forward, velocity).y) > StabilizeOutDrift_MinAngle)
        Body_RB->SetVelocity(velocity - astray * StabilizeOutDrift_Multiplier);
}

void Car_Player::PushBack() {
    // The speed is squared, so a limit of 25 would stop the push at 5 units a second.
    if (goBack && onGround && Body_RB->Velocity().SqrLength() < GoBack_MaxSpeed)
        Body_RB->AddForce(-node().Forward() * GoBack_SpeedAcseleration, ForceMode::Acceleration);
}

// Both inputs spin the car toward the side that was held first.
void Car_Player::PoliceBackFunction() {
    // The left input as it was one step ago tells which side came first: if left was held and
    // right joins, it is true and the car spins left. It is recorded before the return below so
    // that it stays current in reverse.
    const bool wasLeftHeld = std::exchange(_policeBack_lastPressedLeft, _pressedLeft);
    if (goBack)
        return;
    if (!_pressedLeft || !_pressedRight) {
        _policeBack = false;
        currentMaxSpeed = MaxSpeed;
    } else if (!std::exchange(_policeBack, true)) {
        // Reached once per back turn, as _policeBack is already true on the following steps; the
        // side is not chosen again until an input is let go.
        turn_SmoothCounter = 1;
        turnLeft = wasLeftHeld;
        turnRight = !wasLeftHeld;
        currentMaxSpeed = PoliceBack_Speed;
    }
}

void Car_Player::GoBackFunction() {
    if (!_pressedLeft || !_pressedRight) {
        goBack = false;
        currentMaxSpeed = MaxSpeed;
    } else if (!goBack && Body_RB->Velocity().SqrLength() < GoBack_SpeedToOn) {
        turnLeft = turnRight = false;
        goBack = true;
        currentMaxSpeed = GoBack_MaxSpeed;
    }
}

void Car_Player::StabilizerFunction() {
    const Vec3 angles = node().Euler();
    if (IsNearlyUpright(angles.x))
        return;
    const float pitch = Levelled(angles.x, StartAngelToStabilize_FB, MaxAngelToStabilize_FB, StabilizeMultiplier_FB);
    if (pitch != angles.x)
        node().SetEuler(angles.WithX(pitch));
}

void Car_Player::DecelerationEnemiesLogic() {
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (!level || !level->Enemy_Generator)
        return;
    for (const Ref<Car_Enemy>& enemy : level->Enemy_Generator->GetAllEnemies()) {
        if (!enemy)
            continue;
        const Vec3 way = enemy->node().Position() - node().Position();
        // The angle is measured to either side, so 30 covers a cone of 60 degrees ahead.
        if (way.Length() < minDistToDecelerationEnemies && Angle(node().Forward(), way) < angleToDecelerationEnemies)
            enemy->DoDeceleration(timeDeceleratingEnemies, substractSpeedDeceleratingEnemies);
    }
}

} // namespace gm
