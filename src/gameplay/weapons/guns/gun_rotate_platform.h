#pragma once

#include "engine/scene/component.h"

namespace gm {

class Car;
class EnemyGenerator;
class Gun_Controller;

// A turret, which finds a target and turns its guns to it.
class Gun_RotatePlatform : public Component {
public:
    struct ConnectorClass {
        int Slot_ID = 0; // the car's turret slot whose gun goes here
        Ref<Node> Connector;
        Ref<Gun_Controller> Gun;
    };

    std::vector<ConnectorClass> Guns;

    // Starts the search for the nearest enemy, and arms the guns.
    void Init(Ref<EnemyGenerator> enemyGnrs);
    // Builds the car's guns from the save, two frames later.
    void GenerateGuns(Car& thisGunOnCar);
    void ActivateGuns(bool activate);
};

} // namespace gm
