/*
 * Swings a pivot to and fro and flings the cars that enter its trigger. No speed is stored:
 * RotateTo works out each step from the share of the swing still to go. Direction() signs the
 * swing as well as the throw and the spin, so a car is flung according to the way the ball is
 * moving.
 */
#include "gameplay/weapons/traps/trap_building_destroyer.h"

#include "engine/physics/physics.h"
#include "engine/sound/sound.h"
#include "gameplay/cars/car.h"

namespace gm {

namespace {

constexpr float kFastestAt = 0.6f; // the share of the swing that is still to go
constexpr float kSmallestStep = 0.1f;
constexpr float kSecondsUnsteadied = 3.5f;
constexpr float kSecondsUnrighted = 2.5f;

} // namespace

void Trap_BuildingDestroyer::OnStart() {
    // RotateTo divides by this angle.
    if (RotateMaxAngle.z == 0) {
        Log::Error("{} has no angle to swing through", Describe());
        SetEnabled(false);
        return;
    }
    RotateToLeft();
}

void Trap_BuildingDestroyer::RotateToLeft() {
    _rotToRight = false;
    RotateTo();
}

void Trap_BuildingDestroyer::RotateToRight() {
    _rotToRight = true;
    RotateTo();
}

void Trap_BuildingDestroyer::RotateTo() {
    // DeltaAngle gives a signed angle, so 350 counts as -10 and the distance to the goal comes out
    // right.
    const float angle = DeltaAngle(0, DynamicTranform->LocalEuler().z);
    const float toGo = std::abs((angle - RotateMaxAngle.z * Direction()) / (2 * RotateMaxAngle.z));
    const bool isLeavingEnd = toGo > kFastestAt;
    // Both formulas give 0.6 of Speed at the changeover, so the swing has no jerk. With a Speed of
    // 10, a share of 0.8 gives 3 degrees, 0.6 gives 6 and 0.2 gives 2.
    const float step = (isLeavingEnd ? (1 - toGo) * kFastestAt / (1 - kFastestAt) : toGo) * Speed;

    // Turns just short of the end, because the step shrinks with the distance and would never
    // quite arrive.
    if (!isLeavingEnd && step < kSmallestStep) {
        _rotToRight = !_rotToRight;
        TurnedBack.Fire();
    } else {
        DynamicTranform->SetLocalEuler({0, 0, angle + step * Direction()});
    }
}

void Trap_BuildingDestroyer::OnTriggerEnter_TrapAction(Collider&, Car& car) {
    const Ref<RigidBody> body = car.node().Get<RigidBody>();
    car.GetDmgByType(node(), Car::DamageType::Collision, Damage, nullptr);
    if (body)
        ForceRB(*body, car);
}

void Trap_BuildingDestroyer::ForceRB(RigidBody& body, Car& car) {
    // Cleared so that the throw does not depend on how fast the car came in.
    body.SetVelocity(Vec3::Zero);
    body.AddForce(SphereTransform->Right() * (ForcePower * Direction()) + Vec3::Up * YForce, ForceMode::Acceleration);
    body.AddTorque(RotateRB * (ForceRotate * Direction()), ForceMode::Impulse);
    StartRoutine(DisableStabilize_Wait_Enable(car));
    StartRoutine(DisableTurnOn_Wait_Enable(car));
    if (!refSound_Kick.empty())
        Sound::PlayOneShot(refSound_Kick, node().Position());
}

Routine Trap_BuildingDestroyer::DisableStabilize_Wait_Enable(Ref<Car> car) {
    return SuspendFlag(car, &Car::StabilizeRotate, kSecondsUnsteadied);
}

Routine Trap_BuildingDestroyer::DisableTurnOn_Wait_Enable(Ref<Car> car) {
    return SuspendFlag(car, &Car::TurnOn, kSecondsUnrighted);
}

// Lets the car tumble, by switching off for a while what would keep it level.
Routine Trap_BuildingDestroyer::SuspendFlag(Ref<Car> car, bool Car::* flag, float seconds) {
    // A flag that is already off is left to whoever cleared it. A second hit during the wait
    // therefore does not lengthen it.
    if (!std::exchange((*car).*flag, false))
        co_return;
    co_await Seconds(seconds);
    if (car)
        (*car).*flag = true;
}

} // namespace gm
