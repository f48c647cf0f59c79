// How a car moves: the drive, steering, the stabiliser and slow-downs.

#include "engine/physics/rigid_body.h"
#include "gameplay/cars/car.h"
#include "gameplay/cars/wheels/car_wheels_art_controller.h"
#include "gameplay/game/game_funcs.h"

namespace gm {
namespace {

// Divides the drive while the car stands on another car.
constexpr float kPushDivisorOnCar = 5;
constexpr float kRightingTorqueDivisor = 2.5f;
constexpr float kSlowestSpeed = 0.001f; // a slow-down never quite stops a car

} // namespace

// Steer comes before PushAhead because it may change the speed limit that PushAhead tests. The
// tilt stands before the play check, so the body still leans back once the car is out of play.
void Car::OnPhysicsStep() {
    if (BodyTilt_ON)
        TiltBody();
    if (!IsInPlay())
        return;

    Steer();
    // This is the square of the speed, which spares a root, so the limits compared with it are
    // squares too: a MaxSpeed of 400 is reached at a velocity of 20.
    currentSpeed = Body_RB->Velocity().SqrLength();
    PushAhead();
    if (WheelsArt)
        WheelsArt->SetRotate(currentSpeed / MaxSpeed, goBack);
    if (StabilizeRotate)
        StabilizeRoll();
    if (WheelTurn_ON)
        TurnWheels();
    LastVelociti = Body_RB->Velocity();
    LastMagnitude = LastVelociti.SqrLength();
}

// While the car turns, a drifting one loses some of its limit each step, and driving straight
// restores it at once. A smooth turn builds up: with Turn_SmoothSpeed at 0.1 it takes about ten
// steps to reach full rate, and starts again from zero after going straight.
void Car::Steer() {
    if (Steering() == 0) {
        if (DriftSlowelly)
            currentMaxSpeed = MaxSpeed;
        if (Turn_Smooth)
            turn_SmoothCounter = 0;
        return;
    }
    if (DriftSlowelly && currentMaxSpeed > DriftSlowelly_SpeedMin)
        currentMaxSpeed -= DriftSlowelly_SpeedToSlow;
    if (Turn_Smooth && turn_SmoothCounter < 1)
        turn_SmoothCounter += Turn_SmoothSpeed;
    node().Rotate({0, Turn_Speed * (Turn_Smooth ? turn_SmoothCounter : 1) * Steering(), 0});
}

void Car::PushAhead() {
    // The slow-down factor lowers the limit here and the push below, so a slowed car also gathers
    // speed more gently.
    if (!CanGo || !onGround || goBack || currentSpeed >= currentMaxSpeed * _multiplyDeceleration)
        return;
    const float push = SpeedAcseleration * _multiplyDeceleration / (OnGround_OnCar ? kPushDivisorOnCar : 1);
    Body_RB->AddForce(node().Forward() * push, ForceMode::Acceleration);
}

// Takes one share of the lean away, on either side of level. With a divisor of 10 and both angles
// in range, 20 becomes 18 and 340 becomes 342. Leans below startAngle, or too far over, are left
// alone.
float Car::Levelled(float angle, float startAngle, float maxAngle, float divisor) {
    if (angle > startAngle && angle < maxAngle)
        return angle - angle / divisor;
    if (angle >= 360 - maxAngle && angle < 360 - startAngle)
        return angle + (360 - angle) / divisor;
    return angle;
}

void Car::StabilizeRoll() {
    const Vec3 angles = node().Euler();
    const float roll = Levelled(angles.z, StartAngelToStabilize, MaxAngelToStabilize, StabilizeMultiplier);
    if (roll != angles.z)
        node().SetEuler(angles.WithZ(roll));
}

void Car::TiltBody() {
    const float lean = MoveTowards(_bodyTiltCounter, Steering(), BodyTilt_Speed);
    // The exchange stores the new lean and compares it with the old one, so the transform is
    // written only when something changed.
    if (std::exchange(_bodyTiltCounter, lean) != lean)
        BodyTilt_Transform->SetLocalEuler({0, 0, lean * BodyTilt_MaxAngle});
}

void Car::TurnWheels() {
    const float lock = MoveTowards(_wheelTurn_Counter, Steering(), WheelTurn_Speed);
    // Skips only if the wheels were straight and still are. The step that brings them back to zero
    // must go on, since it sets the angles to zero.
    if (std::exchange(_wheelTurn_Counter, lock) == 0 && lock == 0)
        return;
    _wheelSpin = Repeat(_wheelSpin - currentSpeed / MaxSpeed * _speedMultiplierForWheelArt, 360);
    const Vec3 angles = lock == 0 ? Vec3::Zero : Vec3{_wheelSpin, lock * WheelTurn_MaxAngle, 0};
    WheelTurn_Wheel1->SetLocalEuler(angles);
    WheelTurn_Wheel2->SetLocalEuler(angles);
}

void Car::OnTurnOn() {
    const float push = TurnOn_Force * Body_RB->Mass();
    Body_RB->AddForce(Vec3::Up * push, ForceMode::Acceleration);
    Body_RB->AddTorque(Vec3::Forward * push / kRightingTorqueDivisor, ForceMode::Acceleration);
}

// Raises build on each other: two of 10 percent turn 100 into 121.
void Car::SetSpeedGadget(float percent) {
    MaxSpeed += MaxSpeed * percent / 100;
    SpeedAcseleration += SpeedAcseleration * percent / 100;
}

void Car::TurboPushEnemies_Force(Vec3 vector, float push) {
    Body_RB->AddForce(vector.Normalized() * push * Body_RB->Mass(), ForceMode::Acceleration);
}

void Car::LookAt(Vec3 targetPos) {
    // The target is taken at the car's own height, so the car turns toward it without pitching up
    // or down.
    node().LookAt(targetPos.WithY(node().Position().y));
}

void Car::DoDeceleration(float deltaSpeed) {
    // Slow-downs do not add up: until DisableDeceleration is called, a second one is ignored.
    if (std::exchange(_isDecelerating, true))
        return;
    const float speedLeft = MaxSpeed - deltaSpeed;
    // With a MaxSpeed of 400, a delta of 100 gives a factor of 0.75. A delta of 500 would go below
    // zero, so the tiny speed stands in and the factor stays positive.
    DoDecelerationByPerc(MaxSpeed > 0 ? (speedLeft > 0 ? speedLeft : kSlowestSpeed) / MaxSpeed : 0);
}

void Car::DoDeceleration(float time, float deltaSpeed) {
    // Must be tested before the timer is set, or a refused call would still end the earlier
    // slow-down when its own time ran out.
    if (_isDecelerating)
        return;
    DoDeceleration(deltaSpeed);
    // On the shared helper: an enemy put back in the pool within the wait is switched off, which would end a routine
    // of its own and leave it slowed for good when it comes out again.
    GameFuncs::Instance().DoActionAfterTime(time, Bind(this, &Car::DisableDeceleration));
}

// The present velocity is cut once, and the stored factor goes on limiting the drive. Ending the
// slow-down gives back no velocity; the car has to gather it again.
void Car::DoDecelerationByPerc(float percent) {
    _multiplyDeceleration = percent;
    Body_RB->SetVelocity(Body_RB->Velocity() * percent);
}

void Car::DisableDeceleration() {
    _multiplyDeceleration = 1;
    _isDecelerating = false;
}

} // namespace gm
