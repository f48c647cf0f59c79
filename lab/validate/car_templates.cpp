// What the rules take for granted of every template that is a car.

#include "engine/physics/physics.h"
#include "gameplay/cars/car_on_ground_trigger.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/cars/player/car_player_gadgets.h"
#include "gameplay/game/layers.h"
#include "lab/validate/rule.h"

namespace gm::lab {
namespace {

void CheckColliders(const std::string& path, const Car& car) {
    const Node& root = car.node();
    int solids = 0;
    for (const Ref<Collider>& collider : root.GetAllInChildren<Collider>()) {
        const bool onRoot = &collider->node() == &root;
        solids += !collider->IsTrigger();
        Require(collider->IsTrigger() != onRoot, "{}: only the one solid collider belongs on the root, and only there",
                path);
        Require(onRoot || collider->node().Layer() != root.Layer(),
                "{}: put {} on the sensor layer, or blasts and sight rays will see it", path, collider->node().Name());
    }
    Require(solids == 1, "{} has {} solid colliders; a bite hits once for each", path, solids);
}

void CheckPlayerCar(const std::string& path, const Car_Player& car) {
    Require(car.node().HasTag(Tags::kPlayer) && car.node().Layer() == Layers::kPlayer,
            "{} needs the player's tag and layer", path);
    Require(car.BombGeneratePoint && car.Arrow && car.TurboBite && car.HPbarParant && !car.DronPoints.empty(),
            "{} lacks its bomb point, arrow, turbo bite, bars or drone points", path);
    for (const auto& slot : car.Gadgets->Gadgets)
        Require(slot.Connector->ChildCount() == 0, "{}: a swap would destroy the children of gadget slot {}", path,
                slot.Slot_ID);
}

void CheckCar(const std::string& path, Car& car) {
    CheckColliders(path, car);
    Require(car.Body_RB && car.MassPoint && car.OnGroundTrigger && car.FlameConnector && car.PointDropResources,
            "{} lacks a part that BuildChassis adds", path);
    const Ref<Car_Player> player = Ref<Car>(car).As<Car_Player>();
    Require(bool(player) == (car.CurrentActorType == ActorType::Player), "{} has the wrong actor type", path);
    if (player)
        CheckPlayerCar(path, *player);
}

void CheckCarTemplates(Session&) {
    for (const std::string& path : Templates::Paths()) {
        if (!path.starts_with("Cars/") && !path.starts_with("Pool/Car_"))
            continue;
        Node& root = Templates::Load(path).InstantiateWith([](Node& built) { built.SetActive(false); });
        if (const Ref<Car> car = root.Get<Car>())
            CheckCar(path, *car);
        root.DestroyNow();
    }
}

const Registered<Rule> kCars("cars/templates", {CheckCarTemplates});

} // namespace
} // namespace gm::lab
