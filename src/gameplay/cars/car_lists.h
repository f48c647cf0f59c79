#pragma once

#include "gameplay/cars/car.h"

namespace gm {

// What the registries of enemies and of civil cars share. Entries that are gone are skipped.

template <std::derived_from<Car> Kind>
Ref<Car> FindCarByNodeId(const RefList<Kind>& cars, int instanceID) {
    for (const Ref<Kind>& car : cars) {
        if (car && car->node().InstanceId() == instanceID)
            return car;
    }
    return nullptr;
}

template <std::derived_from<Car> Kind>
void SetCarsDecelerating(const RefList<Kind>& cars, bool on, float deltaSpeed) {
    for (const Ref<Kind>& car : cars) {
        if (car)
            on ? car->DoDeceleration(deltaSpeed) : car->DisableDeceleration();
    }
}

} // namespace gm
