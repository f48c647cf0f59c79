#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace gm {

class Car;
class Car_Civil;

// The level's registry of live civil cars.
class CivilGenerator : public Component {
public:
    // Puts every active civil car of the scene into play. `civilDeadAction` hears of each death.
    void Init(Action<Car&> civilDeadAction);
    void AddCivilsOnLevel(const RefList<Car_Civil>& cars);

    RefList<Car_Civil>& GetAllCivils() { return _allCivils; }
    bool TryGetCarCivilByInstanceID(int instanceID, Ref<Car>& tCar) const;
    void SetDecelerating(bool on, float deltaSpeed);

private:
    void CivilDeath(Car& car);

    RefList<Car_Civil> _allCivils;
    Action<Car&> CivilDeadAction;
};

} // namespace gm
