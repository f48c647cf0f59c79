#pragma once

#include "content/kit/model/palette.h"
#include "content/models/cars/car_rig.h"
#include "gameplay/cars/car.h"

namespace gm {

// A car's origin is this far above the ground, inside its collider. Place cars this much above where they stand.
inline constexpr float kCarRideHeight = 0.3f;

// What gives a car its feel. Top speed, turn rate and hit points are fields of the Car.
struct ChassisTuning {
    float Mass = 10;         // who shoves whom, and how far a blast throws it
    float Acceleration = 26; // must exceed Drag * top speed + 3, or the car never gets there
    float Drag = 1;
    float Grip = 4;                // see Car_Tyres: the lower, the wider the drift
    float Lean = 10;               // degrees, in a turn
    Color Paint = palette::kAlien; // of the chips that fly when it is bitten
    Pool::Exp Explosion = Pool::Exp::exp1;
};

// Makes a whole car, all but its mouth, on the node of `car`: layer, tag and actor type by the model's kind, body and
// collider, ground sensor, art with wheels and trails, sparks, flame and drop points, and the scraps.
//
//     auto& car = root.Add<Car_Enemy>();
//     const models::CarRig rig = BuildChassis(car, models::CarNamed("nipper"), {.Mass = 7});
//     AddMouth(car, models::CarNamed("nipper"), rig);
//
// Whatever should vanish when the car bursts goes below rig.Root, or into the car's Scraps_ListOff.
models::CarRig BuildChassis(Car& car, const models::CarModel& model, const ChassisTuning& tuning,
                            models::Detail detail = models::Detail::Light);

// Wires a rig's wheels to a new controller on its root. They roll true at a SetRotate speed of one unit a step.
Car_WheelsArt_Controller& AddWheelsArt(const models::CarModel& model, const models::CarRig& rig);

// The height of a model's highest point above the car's origin: bars go a little above it.
float RoofHeight(const models::CarModel& model);

} // namespace gm
