#pragma once

#include "content/models/cars/car_rig.h"

namespace gm {

class Car_Enemy;

// Gives a finished enemy car what makes it a boss, and its own way of fighting.
void MakeBoss(Car_Enemy& car, const models::CarModel& model, const models::CarRig& rig);

// It roams the level in long strides, and hunts nobody.
void MakeWanderer(Car_Enemy& car);

} // namespace gm
