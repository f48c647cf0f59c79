/*
 * Looks for a target at intervals, flies at it for a limited time and returns to its drone point
 * to wait out the reload. CheckTarget and Attack decide only where the drone goes; the damage
 * comes from OnTriggerStay, for whatever it touches on the way. A cut turns the jaw animation and
 * sound parameter on, and OnPhysicsStep turns them off after enough steps without one.
 */
#include "gameplay/weapons/drones/dron_saw.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "gameplay/audio/studio_event_emitter_controller.h"
#include "gameplay/cars/car.h"
#include "gameplay/game/arena.h"
#include "gameplay/game/layers.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/objects/move_rightleft_obj.h"
#include "gameplay/weapons/weapons_anim.h"

namespace gm {

namespace {

// The car decides when there is one. A target with neither car nor obstacle counts as dead, which
// ends Attack's loop before its first wait.
bool IsAlive(const TargetData& target) {
    if (target.car)
        return !target.car->IsDeath;
    return target.moveRightleftObj && !target.moveRightleftObj->IsDeath();
}

} // namespace

void Dron_Saw::Init(const Upgrade& upgrade) {
    Dron::Init(upgrade);
    TimeAttack = upgrade.TimeAttack;
    TimeReload = upgrade.TimeReload;
    DamagePerFrame = upgrade.Damage;
    _maxSpeed = upgrade.MaxSpeed;
    _useSmoothRot = upgrade.UseSmoothRot;
    StartRoutine(CheckTarget());
    SetAnimState(false);
}

void Dron_Saw::SetAnimState(bool state) {
    if (JawAnimator)
        JawAnimator->SetBool(weapons_anim::kIsAttack, state);
}

void Dron_Saw::ShowCutting(bool cutting) {
    SetAnimState(cutting);
    if (studioEventEmitterController)
        studioEventEmitterController->StartChangingParamToVal(cutting ? 1.f : 0.f);
}

void Dron_Saw::OnTriggerStay(Collider& other) {
    // Cleared first and set again only after a successful cut, so the flag describes the latest
    // contact handled here.
    _isAttacking = false;
    if (!_active || !Cut(other.node()))
        return;
    _isAttacking = true;
    _currentFrameToStopAnimAttacking = 0;
    ShowCutting(true);
}

// Returns whether anything took damage. A node with the enemy tag is settled in the first branch:
// without a Car it yields false and is not tried as an obstacle.
bool Dron_Saw::Cut(Node& other) {
    if (other.HasTag(Tags::kEnemy)) {
        const Ref<Car> car = other.Get<Car>();
        if (car)
            car->GetDmgByType(node(), Car::DamageType::Collision, DamagePerFrame, nullptr);
        return bool(car);
    }
    const Ref<MoveRightleftObj> target =
        other.Layer() == Layers::kDestructible ? other.Get<MoveRightleftObj>() : nullptr;
    if (target)
        target->GetDmg(DamagePerFrame);
    return bool(target);
}

void Dron_Saw::OnPhysicsStep() {
    Dron::OnPhysicsStep();
    // Five steps without a cut pass unnoticed and the sixth stops the show, so short gaps in
    // contact do not make the jaws flicker.
    if (++_currentFrameToStopAnimAttacking > kMaxFrameToStopAnimAttacking)
        ShowCutting(false);
}

Routine Dron_Saw::Attack(TargetData target) {
    SetTarget(target);
    // Ends when the time runs out or the target dies, whichever is first; the drone turns home in
    // both cases.
    for (float left = TimeAttack; left > 0 && IsAlive(target); left -= Time::Delta())
        co_await NextFrame();
    BackToDronePoint();
    co_await Seconds(TimeReload);
}

Routine Dron_Saw::CheckTarget() {
    co_await NextFrame();
    while (true) {
        if (arena::InTestRoom())
            co_await PlayStarts();
        if (arena::InLevel() || arena::InTestRoom()) {
            std::optional<TargetData> found = FindTarget();
            // In a level only a live enemy is worth the trip.
            if (found && arena::InLevel()) {
                // The car found here is stored in the target because IsAlive reads it on every
                // pass of the attack loop.
                Ref<Car> car;
                const Ref<Level_Controller> level = Level_Controller::Instance();
                if (!level || !found->target ||
                    !level->TryGetCarByInstanceID(found->target->InstanceId(), car, true, false, false))
                    found.reset();
                else
                    found->car = car;
            }
            if (found)
                co_await Attack(*found);
        }
        // Adds to the reload after an attack: with 5 and 0.5 seconds, the next search is at least
        // 5.5 seconds after turning home.
        co_await Seconds(TimeToNextCheck);
    }
}

} // namespace gm
