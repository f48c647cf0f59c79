/*
 * Keeps the list of civil cars in play: Init and AddCivilsOnLevel hook a death callback into a car
 * and append it, and CivilDeath takes it off again, then tells the level's missions and last the
 * action given to Init.
 */
#include "gameplay/cars/civils/civil_generator.h"

#include "gameplay/cars/car_lists.h"
#include "gameplay/cars/civils/car_civil.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/missions_level.h"

namespace gm {

void CivilGenerator::Init(Action<Car&> civilDeadAction) {
    CivilDeadAction = std::move(civilDeadAction);
    AddCivilsOnLevel(FindComponents<Car_Civil>());
}

void CivilGenerator::AddCivilsOnLevel(const RefList<Car_Civil>& cars) {
    for (const Ref<Car_Civil>& car : cars) {
        car->Init(Bind(this, &CivilGenerator::CivilDeath));
        _allCivils.push_back(car);
    }
}

bool CivilGenerator::TryGetCarCivilByInstanceID(int instanceID, Ref<Car>& tCar) const {
    tCar = FindCarByNodeId(_allCivils, instanceID);
    return bool(tCar);
}

void CivilGenerator::SetDecelerating(bool on, float deltaSpeed) {
    SetCarsDecelerating(_allCivils, on, deltaSpeed);
}

void CivilGenerator::CivilDeath(Car& car) {
    // Refs that have gone empty are swept out in the same pass. The erasing comes first, so
    // whoever hears of the death below finds the dead car already off the list.
    std::erase_if(_allCivils, [&](const Ref<Car_Civil>& civil) { return !civil || civil.Get() == &car; });
    if (const Ref<Level_Controller> level = Level_Controller::Instance(); level && level->Missions)
        level->Missions->AddMissionCounter(Missions_Level::Type::CivilKilled, 1);
    if (CivilDeadAction)
        CivilDeadAction(car);
}

} // namespace gm
