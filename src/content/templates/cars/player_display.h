#pragma once

#include "content/models/cars/car_model.h"

namespace gm {

class Car_Player;

// What hovers by the player's car: the bars with the bomb count, and the mission arrow.
void AddPlayerDisplay(Car_Player& car, const models::CarModel& model);

} // namespace gm
