#include "gameplay/cars/civils/civil_generator.h"

#include "gameplay/cars/car_lists.h"
#include "gameplay/cars/civils/car_civil.h"

namespace gm {

bool CivilGenerator::TryGetCarCivilByInstanceID(int instanceID, Ref<Car>& tCar) const {
    tCar = FindCarByNodeId(_allCivils, instanceID);
    return bool(tCar);
}

void CivilGenerator::SetDecelerating(bool on, float deltaSpeed) {
    SetCarsDecelerating(_allCivils, on, deltaSpeed);
}

} // namespace gm
