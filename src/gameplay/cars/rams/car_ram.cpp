/*
 * Gives the weapons on a car's flanks their common base: upgrade values, choice of target and
 * reload. Init must succeed before _active is set. Touch turns a contact into a car through CarOf
 * and remembers it in _tCar for later calls, and Reload holds _active down for the time that Init
 * read.
 */
#include "gameplay/cars/rams/car_ram.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "gameplay/cars/car.h"
#include "gameplay/config/equipment_config.h"
#include "gameplay/game/arena.h"
#include "gameplay/game/game.h"
#include "gameplay/game/layers.h"
#include "gameplay/level/level_controller.h"

namespace gm {

void Car_Ram::Init(const Prices* objectAbstractUpgrade) {
    const auto* upgrade = Unpack<Gadgets_RamsConfig::Ram::Upgrade>(objectAbstractUpgrade);
    if (!upgrade)
        return;
    _damage = upgrade->Damage;
    _time = upgrade->Time;
    _timeReload = upgrade->TimeReload;
    _active = true;
}

bool Car_Ram::InGarage() {
    return Game::currentGameScene == Game::Scenes::Garage;
}

bool Car_Ram::CanFight() {
    return InGarage() || (arena::InLevelScene() && Level_Controller::IsGamePlay);
}

Ref<Car> Car_Ram::CarOf(const Collider& collider) {
    const Node& other = collider.node();
    // In the garage the tag decides what counts as a car; in a level the controller's lookup by
    // instance id does.
    if (InGarage())
        return other.HasTag(Tags::kEnemy) || other.HasTag(Tags::kCivil) ? other.Get<Car>() : nullptr;

    Ref<Car> car;
    if (const Ref<Level_Controller> level = Level_Controller::Instance())
        level->TryGetCarByInstanceID(other.InstanceId(), car, true, true, false);
    return car;
}

Ref<Car> Car_Ram::Touch(const Collider& other) {
    if (_tCar && !_tCar->node().IsActive())
        _tCar = nullptr; // back in the pool, or switched off far from the player
    if (!CanFight())
        return _tCar;
    // In a level, a collider that belongs to no car clears the target; in the garage the old one
    // stays.
    if (const Ref<Car> car = CarOf(other); car || !InGarage())
        _tCar = car;
    return _tCar;
}

Routine Car_Ram::Reload(AnimId parameter) {
    _active = false;
    ShowAnimator->SetBool(parameter, true);
    co_await Seconds(_timeReload);
    _active = true;
    ShowAnimator->SetBool(parameter, false);
}

} // namespace gm
