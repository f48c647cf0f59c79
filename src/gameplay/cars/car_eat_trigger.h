#pragma once

#include "gameplay/cars/car.h"

namespace gm {

// A car's mouth, on a trigger at its front. It bites once a physics step whatever car is inside.
class Car_EatTrigger : public PassiveComponent {
public:
    // `anim` and `turboBite` may be null.
    void Init(Action<Car&> OnEatCar, Ref<Animator> anim, Ref<Car_Player_TurboBite> turboBite, ActorType actorType);
    void Activate(bool activate) { _active = activate; }
    bool IsActivated() const { return _active; }
    // Once on, the attack animation lasts a second.
    void SetAnim(bool active);

private:
    void OnTriggerStay(Collider& other) override;
    void OnDisable() override;
    Routine HoldAnim();

    Ref<Animator> eatAnimator;
    Action<Car&> onEatCar;
    Ref<Car_Player_TurboBite> _turboBite;
    ActorType _currentActorType = ActorType::None;
    bool _active = false;
    bool _eatingAnim = false;
};

} // namespace gm
