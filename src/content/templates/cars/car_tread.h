#pragma once

#include "content/models/cars/car_model.h"

namespace gm {

class Car_WheelsArt_Controller;

// The running tread of a car on tracks: a cleated band round each belt that scrolls with the car's speed in play and
// on the map. In the garage the model's own cleats stand still, as the car does. A car without belts gets nothing.
void AddTread(Car_WheelsArt_Controller& wheels, const models::CarModel& model, Node& root);

} // namespace gm
