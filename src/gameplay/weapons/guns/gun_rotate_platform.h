#pragma once

#include "engine/scene/component.h"

namespace gm {

class Car;
class EnemyGenerator;

// A turret, which finds a target and turns its guns to it.
class Gun_RotatePlatform : public Component {
public:
    // Starts the search for the nearest enemy, and arms the guns.
    void Init(Ref<EnemyGenerator> enemyGnrs);
    // Builds the car's guns from the save, two frames later.
    void GenerateGuns(Car& thisGunOnCar);
    void ActivateGuns(bool activate);
};

} // namespace gm
