/*
 * Adds a car's model to a scene and looks up its nodes by the names in car_parts.h, so that
 * templates need not search for them. AddCar reads the jaws' modelled pitch as their rest, and
 * SetGape later turns them between the pitches worked out then.
 */
#include "content/models/cars/car_rig.h"

#include "content/models/cars/car_fidget.h"
#include "content/models/cars/car_parts.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace gm::models {

namespace {

// A pitch in itself, whereas the two stretches below are added to the jaw's rest.
constexpr float kUpperShut = -14; // the teeth interlock; any closer and they would pierce the other jaw
constexpr float kUpperStretch = -19;
constexpr float kLowerStretch = 4; // any more would dig into the road

// In the order they were modelled.
RefList<Node> NodesStartingWith(const Node& root, std::string_view prefix) {
    RefList<Node> nodes;
    for (const Ref<Node>& child : root.Children()) {
        if (child->Name().starts_with(prefix))
            nodes.push_back(child);
        for (const Ref<Node>& below : NodesStartingWith(*child, prefix))
            nodes.push_back(below);
    }
    return nodes;
}

JawRig JawOf(Ref<Node> hinge, float shut, float stretch) {
    if (!hinge)
        return {};
    // Brings the pitch to the short way round: 340 becomes -20, so that SetGape does not swing the
    // jaw through a full turn.
    const float rest = DeltaAngle(0, hinge->LocalEuler().x);
    return {hinge, shut, rest, rest + stretch};
}

RefList<Node> WheelsOf(const Node& root) {
    RefList<Node> wheels = NodesStartingWith(root, part::kWheel);
    // Sorting by name gives wheel_1_l, wheel_1_r, wheel_2_l and so on. This is text order, so it
    // holds only while axle numbers have one digit. The roller is added afterwards to stay last.
    std::ranges::sort(wheels, {}, [](const Ref<Node>& wheel) { return wheel->Name(); });
    if (const Ref<Node> roller = root.FindDescendant(part::kRoller))
        wheels.push_back(roller);
    return wheels;
}

} // namespace

// With the upper jaw at rest at -30, a gape of -1 gives -14, 0 gives -30, 0.5 gives -39.5 and 1
// gives -49. A car without jaws is left alone.
void CarRig::SetGape(float gape) const {
    for (const JawRig* jaw : {&UpperJaw, &LowerJaw}) {
        if (jaw->Hinge)
            jaw->Hinge->SetLocalEuler({Lerp(jaw->Rest, gape < 0 ? jaw->Shut : jaw->Wide, std::abs(gape)), 0, 0});
    }
}

CarRig AddCar(Node& parent, std::string_view nodeName, const CarModel& car, Detail detail) {
    Node& root = Add(parent, nodeName, car.Model, detail);
    root.Add<CarFidget>(NodesStartingWith(root, part::kLid), NodesStartingWith(root, part::kSway));
    return {
        .Root = &root,
        .Body = root.FindChild(part::kBody),
        .Renderer = root.Get<MeshRenderer>(),
        .UpperJaw = JawOf(root.FindDescendant(part::kUpperJaw), kUpperShut, kUpperStretch),
        .LowerJaw = JawOf(root.FindDescendant(part::kLowerJaw), 0, kLowerStretch),
        .Wheels = WheelsOf(root),
        .MainGun = root.FindDescendant(part::kMainGun),
        .Barrel = root.FindDescendant(part::kBarrel),
        .Turret = root.FindDescendant(part::kTurret),
        .Muzzle = root.FindDescendant(part::kMuzzle),
        .RamLeft = root.FindDescendant(std::string(part::kRam) + "_l"),
        .RamRight = root.FindDescendant(std::string(part::kRam) + "_r"),
        .Mouth = root.FindDescendant(part::kMouth),
        .Exhausts = NodesStartingWith(root, part::kExhaust),
        .Gadgets = NodesStartingWith(root, part::kGadget),
        .Drones = NodesStartingWith(root, part::kDrone),
        .Trails = NodesStartingWith(root, part::kTrail),
        .BombDrop = root.FindChild(part::kBombDrop),
    };
}

} // namespace gm::models
