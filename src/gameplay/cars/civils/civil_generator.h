#pragma once

#include "engine/scene/component.h"

namespace gm {

class Car;
class Car_Civil;

// The level's registry of live civil cars.
class CivilGenerator : public Component {
public:
    RefList<Car_Civil>& GetAllCivils() { return _allCivils; }
    bool TryGetCarCivilByInstanceID(int instanceID, Ref<Car>& tCar) const;
    void SetDecelerating(bool on, float deltaSpeed);

private:
    RefList<Car_Civil> _allCivils;
};

} // namespace gm
