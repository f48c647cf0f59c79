#pragma once

#include "gameplay/cars/rams/car_ram.h"
#include "gameplay/game/pool.h"

// The rams that strike once, and then reload.
namespace gm {

// Punches a car away, with the animator's "is_ATTACK".
class Car_Pusher : public Car_Ram {
public:
    float ForcePush = 1000; // for one physics step

private:
    void OnTriggerStay(Collider& other) override;
    Routine Punch();
};

// Stuns a car, and reloads with the animator's "is_RECHARGE".
class Car_Shocker : public Car_Ram {
    void OnTriggerEnter(Collider& other) override;
};

// Explodes when a car touches it, and reloads with the animator's "is_RELOAD".
class Car_Bomber : public Car_Ram {
public:
    Ref<Node> ExpPoint;
    float ExplosionForce = 1000;
    float ExplosionRadius = 2; // the damage falls to nothing at this distance from the ram
    Pool::Exp ExplosionEffect = Pool::Exp::none;

private:
    void OnTriggerEnter(Collider& other) override;
    void Boom();
};

} // namespace gm
