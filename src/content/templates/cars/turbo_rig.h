#pragma once

#include "content/models/cars/car_rig.h"

namespace gm {

class Animator;
class Car_Player_TurboBite;
struct Material;

// Flames and their roar at every exhaust, while the animator's "is_ON" is set.
Animator& AddTurboFlames(const models::CarRig& rig);

// The phantom jaws of a turbo bite. The animator shows them agape on "is_ON" and snaps them on "is_BITE".
struct PhantomJaws {
    Ref<Node> Root; // at the hinge
    Ref<Animator> Motion;
    Ref<Node> Top, Bottom;
    Ref<Node> Tip;                  // between the front teeth
    Ref<Node> Effect;               // off; plays the snap when switched on
    std::shared_ptr<Material> Skin; // starts clear
};

PhantomJaws AddPhantomJaws(Node& car, const models::CarModel& model, Color gums);
Car_Player_TurboBite& AddTurboBite(Node& car, const models::CarModel& model);

} // namespace gm
