#pragma once

#include "gameplay/cars/car.h"

namespace gm {

// Hurt by nothing but that kind, so that any loss proves the kind.
inline void OnlyHurtBy(Car& car, Car::DamageType kind) {
    car.immunityDamageType.clear();
    for (const Car::DamageType other : EnumValues<Car::DamageType>()) {
        if (other != kind)
            car.immunityDamageType.push_back(other);
    }
}

inline float Lost(const Car& car) {
    return car.HP_StartPoints - car.HP_CurrentPoints;
}

} // namespace gm
