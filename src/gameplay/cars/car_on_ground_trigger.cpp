/*
 * Gathers contacts into two flags and hands them to the callbacks from Init. Each physics step
 * clears the flags, stay events set them again, and the late frame reports them; an exit reports
 * false without waiting for that.
 */
#include "gameplay/cars/car_on_ground_trigger.h"

#include "engine/physics/collider.h"
#include "gameplay/game/layers.h"
#include "gameplay/level/level_controller.h"

namespace gm {

void Car_OnGroundTrigger::Init(Action<bool> act, Action<bool> actOnCar, Action<> returnAct, int framesToReturn) {
    _onGroundAct = std::move(act);
    _onGroundAct_OnCar = std::move(actOnCar);
    _mustReturnAct = std::move(returnAct);
    _framesToReturn = framesToReturn;
}

bool Car_OnGroundTrigger::IsReporting() const {
    // Only the first callback is tested, so the one for cars must be given along with it.
    return Level_Controller::IsGamePlay && _onGroundAct;
}

void Car_OnGroundTrigger::OnPhysicsStep() {
    _isOnGround = _isOnGround_OnCar = false;
    // Any contact resets the count. With _framesToReturn at 50 the push comes on the 50th step
    // without contact, and again after 50 more.
    if (IsReporting() && _mustReturnAct && ++_returnCounter >= _framesToReturn) {
        _returnCounter = 0;
        _mustReturnAct();
    }
}

void Car_OnGroundTrigger::OnTriggerStay(Collider& other) {
    const bool isCar = other.node().HasTag(Tags::kEnemy);
    if (!IsReporting() || !(isCar || other.node().HasTag(Tags::kGround)))
        return;
    _returnCounter = 0;
    _isOnGround = true;
    _isOnGround_OnCar |= isCar;
}

void Car_OnGroundTrigger::OnTriggerExit(Collider& other) {
    const bool isCar = other.node().HasTag(Tags::kEnemy);
    if (!IsReporting() || !(isCar || other.node().HasTag(Tags::kGround)))
        return;
    if (isCar)
        _onGroundAct_OnCar(false);
    _onGroundAct(false);
}

void Car_OnGroundTrigger::OnLateFrame() {
    if (!IsReporting())
        return;
    _onGroundAct(_isOnGround);
    _onGroundAct_OnCar(_isOnGround_OnCar);
}

} // namespace gm
