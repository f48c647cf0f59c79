#pragma once

#include "content/models/cars/car_model.h"
#include "engine/core/ref.h"

namespace gm {
class MeshRenderer;
}

namespace gm::models {

// A jaw's node turns about its X axis only. These are its pitches, in degrees.
struct JawRig {
    Ref<Node> Hinge;
    float Shut = 0;
    float Rest = 0; // as modelled: a hungry gape
    float Wide = 0; // just before a bite
};

// The nodes of a car's model that a template wires up. What a car does not have is null or empty.
struct CarRig {
    Ref<Node> Root;
    Ref<Node> Body; // all but the wheels; at rest it is neither turned nor scaled
    Ref<MeshRenderer> Renderer;
    JawRig UpperJaw; // civil cars have no jaws
    JawRig LowerJaw;
    // Front left, front right, then backwards; eight at most. They spin about X and steer about Y. A roller comes last.
    RefList<Node> Wheels;
    Ref<Node> MainGun; // turns about Y
    Ref<Node> Barrel;  // its child: at rest at zero, recoils along -Z

    // Empty mount points, unscaled, with +Z ahead. These ride on the body:
    Ref<Node> Turret;
    Ref<Node> Muzzle;  // of the main gun
    Ref<Node> RamLeft; // on these two, +Z points away from the car
    Ref<Node> RamRight;
    Ref<Node> Mouth;        // between the tips of the jaws
    RefList<Node> Exhausts; // +Z points backwards, where the flame goes
    RefList<Node> Gadgets;  // four on a player's car
    // These stay level:
    RefList<Node> Drones; // four on a player's car
    RefList<Node> Trails; // on the ground under the last wheels
    Ref<Node> BombDrop;

    // -1 is shut, 0 at rest and 1 wide open.
    void SetGape(float gape) const;
};

// Adds a child that shows the car. It blinks and waves its tail by itself.
CarRig AddCar(Node& parent, std::string_view nodeName, const CarModel& car, Detail detail = Detail::Light);

} // namespace gm::models
