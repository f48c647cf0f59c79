#pragma once

#include "gameplay/cars/car.h"
#include "gameplay/game/pool.h"

namespace gm {

// A car of the town's traffic.
class Car_Civil : public Car {
public:
    Pool::Enemy CocoonTranformToEnemyType = Pool::Enemy::enemy_01_01; // what hatches when an enemy eats it
};

} // namespace gm
