#pragma once

#include "engine/animation/anim_id.h"
#include "gameplay/cars/gadgets/car_gadget.h"

namespace gm {

class Car;

// One of the pair of weapons on a car's flanks. It acts on the enemy or civil car inside the trigger on its node.
class Car_Ram : public Car_Gadget {
public:
    void Init(const Prices* objectAbstractUpgrade) override;

protected:
    // The enemy or civil car that the collider belongs to, if any.
    static Ref<Car> CarOf(const Collider& collider);
    static bool InGarage();
    // True in the garage, and in a level while play runs.
    static bool CanFight();

    // The car to act on for this contact. The garage's scenery, and a level at rest, leave it what it was.
    Ref<Car> Touch(const Collider& other);
    // Switches the ram off, and the animator's parameter on, for the reload's time.
    Routine Reload(AnimId parameter);

    float _damage = 0;
    float _time = 0; // of a burn or a shock
    float _timeReload = 0;

private:
    Ref<Car> _tCar;
};

} // namespace gm
