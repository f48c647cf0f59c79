#pragma once

#include "gameplay/cars/car.h"

namespace gm {

// An alien car, which hunts the player and the civil cars.
class Car_Enemy : public Car {
public:
    // What each of its hits takes from an ordinary enemy, and from a civil car.
    float EatDmgEnemyPerFrame = 0.03f;
    float EatDmgCivilPerFrame = 0.2f;
};

} // namespace gm
