#include "gameplay/level/enemy_generator.h"

#include "gameplay/cars/car_lists.h"
#include "gameplay/cars/enemies/car_enemy.h"

namespace gm {

bool EnemyGenerator::TryGetCarEnemyByInstanceID(int instanceID, Ref<Car>& car) const {
    car = FindCarByNodeId(_allEnemies, instanceID);
    return bool(car);
}

void EnemyGenerator::SetDecelerating(bool on, float deltaSpeed) {
    SetCarsDecelerating(_allEnemies, on, deltaSpeed);
}

} // namespace gm
