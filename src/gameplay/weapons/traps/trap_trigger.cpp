/*
 * Turns a collider's enter, stay and exit events into calls on the trap's hooks. An enter or a
 * stay stores the touching node's instance id, fires the hooks that need no car, and then asks the
 * level controller for a car with that id on the sides that are switched on. The hooks that take a
 * car run only when that lookup finds one.
 */
#include "gameplay/weapons/traps/trap_trigger.h"

#include "engine/physics/collider.h"
#include "gameplay/cars/civils/car_civil.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/weapons/traps/trap.h"

namespace gm {

void TrapTrigger::OnStart() {
    node().Get<Collider>()->SetTrigger(UseOnTriggerEnter || UseOnTriggerStay);
}

template <class Side>
Ref<Side> TrapTrigger::LastCar() const {
    // Exactly one of the three flags is true for a given Side, so the lookup covers that side
    // alone and the cast matches it. For Car_Civil they are false, true, false.
    Ref<Car> car;
    const bool isFound = Level_Controller::Instance()->TryGetCarByInstanceID(
        _tmpInstanceID, car, std::is_same_v<Side, Car_Enemy>, std::is_same_v<Side, Car_Civil>,
        std::is_same_v<Side, Car_Player>);
    return isFound ? car.As<Side>() : nullptr;
}

template <class Side>
void TrapTrigger::RelayEnter(Collider& other) {
    if (const Ref<Side> car = LastCar<Side>()) {
        // One touch runs three overloads, the last chosen by the cast to Car, so a trap that
        // overrides several of them acts several times.
        trap->OnTriggerEnter_TrapAction(other, *car);
        trap->OnTriggerEnter_TrapAction(other, *car, Param);
        trap->OnTriggerEnter_TrapAction(other, static_cast<Car&>(*car));
    }
}

template <class Side>
void TrapTrigger::RelayStay(Collider& other) {
    if (const Ref<Side> car = LastCar<Side>()) {
        trap->OnTriggerStay_TrapAction(other, *car, Param);
        trap->OnTriggerStay_TrapAction(other, static_cast<Car&>(*car), Param);
    }
}

void TrapTrigger::OnTriggerEnter(Collider& other) {
    if (!Level_Controller::Instance() || !UseOnTriggerEnter)
        return;
    _tmpInstanceID = other.node().InstanceId();
    trap->OnTriggerEnter_TrapAction();
    trap->OnTriggerEnter_TrapAction(other);
    // Separate tests: with player and enemy both set, an enemy car fails the first lookup and is
    // still found by the last.
    if (TriggerOnPlayer)
        RelayEnter<Car_Player>(other);
    if (TriggerOnCivil)
        RelayEnter<Car_Civil>(other);
    if (TriggerOnEnemy)
        RelayEnter<Car_Enemy>(other);
}

void TrapTrigger::OnTriggerStay(Collider& other) {
    if (!Level_Controller::Instance() || !UseOnTriggerStay)
        return;
    _tmpInstanceID = other.node().InstanceId();
    trap->OnTriggerStay_TrapAction();
    trap->OnTriggerStay_TrapAction(other);
    if (TriggerOnPlayer)
        RelayStay<Car_Player>(other);
    else if (TriggerOnCivil)
        RelayStay<Car_Civil>(other);
    else if (TriggerOnEnemy)
        RelayStay<Car_Enemy>(other);
}

void TrapTrigger::OnTriggerExit(Collider& other) {
    const auto controller = Level_Controller::Instance();
    Ref<Car> car;
    if (!controller ||
        !controller->TryGetCarByInstanceID(_tmpInstanceID, car, TriggerOnEnemy, TriggerOnCivil, TriggerOnPlayer))
        return;
    trap->OnTriggerExit_TrapAction();
    trap->OnTriggerExit_TrapAction(other);
}

} // namespace gm
