#pragma once

#include "gameplay/weapons/traps/trap.h"

namespace gm {

class RigidBody;

// A burning scrap of a flame bomb. It sticks to the first enemy or civil car that touches it, rides along and burns it
// at a steady tick. The trap trigger on it reports the cars.
class StickyFlamingScrap : public Trap {
public:
    float Damage = 1;          // a tick
    float TimeToDamage = 0.2f; // seconds between ticks
    Ref<RigidBody> RB;

    // Ready to stick and burn, with `home` as the node it goes back under when its car is gone.
    void ReInit(Ref<Node> home = nullptr);
    void Deactive() { _active = false; }
    void StickingToCar(Car& car);
    // Lets go of its car, if it holds one, and waits under its home.
    void ReturnHome();
    // Stops burning and drops off its car, to lie under its home until the bomb takes it back.
    void LetGo();
    Ref<Car> StuckTo() const { return _collisionCar; }

    void OnTriggerEnter_TrapAction(Collider& other, Car_Enemy& car) override;
    void OnTriggerEnter_TrapAction(Collider& other, Car_Civil& car) override;

private:
    void OnPhysicsStep() override;

    float _currentTime = 0;
    bool _checkIsCollisionCar = false;
    Ref<Car> _collisionCar;
    bool _active = false;
    Ref<Node> _home;
};

} // namespace gm
