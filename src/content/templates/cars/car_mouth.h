#pragma once

#include "content/models/cars/car_rig.h"

namespace gm {

class Animator;
class Car;

// The jaws' animator, on the rig's root. They pant at rest, chew aloud while "is_ATTACK" is set, and roar at the
// trigger "is_VOICE_01".
Animator& AnimateJaws(const models::CarRig& rig);

// Lets a car eat: the trigger ahead of its nose, and the animated jaws.
void AddMouth(Car& car, const models::CarModel& model, const models::CarRig& rig);

} // namespace gm
