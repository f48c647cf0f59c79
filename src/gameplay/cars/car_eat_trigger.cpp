/*
 * Turns contact with other cars into bites and a held attack animation. Init supplies the callback
 * and opens the mouth; after that each stay event looks the touched node up among the level's
 * cars, and a node that is no car matters only as a wall for the turbo bite.
 */
#include "gameplay/cars/car_eat_trigger.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "gameplay/cars/cars_anim.h"
#include "gameplay/cars/player/car_player_turbo_bite.h"
#include "gameplay/game/layers.h"
#include "gameplay/level/level_controller.h"

namespace gm {
namespace {

constexpr AnimId kAttack = cars_anim::kIsAttack;
constexpr float kHoldSeconds = 1;

bool IsAlien(ActorType type) {
    return type == ActorType::Enemy || type == ActorType::Boss || type == ActorType::Minion;
}

} // namespace

void Car_EatTrigger::Init(Action<Car&> OnEatCar, Ref<Animator> anim, Ref<Car_Player_TurboBite> turboBite,
                          ActorType actorType) {
    onEatCar = std::move(OnEatCar);
    eatAnimator = anim;
    _turboBite = turboBite;
    _currentActorType = actorType;
    _active = true;
}

void Car_EatTrigger::OnTriggerStay(Collider& other) {
    if (!_active || !onEatCar)
        return;

    const Ref<Level_Controller> level = Level_Controller::Instance();
    Ref<Car> car;
    if (!level || !level->TryGetCarByInstanceID(other.node().InstanceId(), car, true, true, true)) {
        if (_turboBite && other.node().Layer() == Layers::kWall)
            _turboBite->BiteEnemy();
        return;
    }

    // Aliens do not eat one another, but any other pairing bites, so the player can eat an enemy.
    const bool edible = !IsAlien(_currentActorType) || !IsAlien(car->CurrentActorType);
    if (edible)
        onEatCar(*car);
    SetAnim(edible);
}

void Car_EatTrigger::SetAnim(bool active) {
    // Calls during the hold are dropped, even those asking for false, so contact with an inedible
    // car cannot cut the attack short.
    if (_eatingAnim || !eatAnimator || !node().IsActive())
        return;
    if (active)
        StartRoutine(HoldAnim());
    eatAnimator->SetBool(kAttack, active);
}

Routine Car_EatTrigger::HoldAnim() {
    _eatingAnim = true;
    co_await Seconds(kHoldSeconds);
    // Must be cleared first, or SetAnim would return at once and leave the attack on.
    _eatingAnim = false;
    SetAnim(false);
}

void Car_EatTrigger::OnDisable() {
    // Switching off ends the hold before it can clear the flag, which would then block the
    // animation for good.
    _eatingAnim = false;
}

} // namespace gm
