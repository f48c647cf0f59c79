/*
 * Picks the car's first other drone at Init and, in a level, plays a two-stage shape change,
 * spawns a strengthened copy of that drone and destroys its own node. Init stores its upgrade and
 * calls TransformDrone, which only starts the Transform routine; the routine then gathers the
 * parent, the numbers and the position. The multiplier comes from the upgrade stored by Init, so
 * Init has to come before any transformation. When TransformDrone refuses the id, the base set-up
 * runs instead.
 */
#include "gameplay/weapons/drones/dron_polymorph.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/game/arena.h"
#include "gameplay/garage/test_room/test_room_controller.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_equipment.h"
#include "gameplay/weapons/weapons_anim.h"

namespace gm {

namespace {

// Once play runs, the copy comes after 0.35 + 0.4 = 0.75 seconds, and this node goes 0.4 seconds
// after that.
constexpr float kSecondsBeforeScatter = 0.35f;
constexpr float kSecondsOfScatter = 0.4f;
constexpr float kSecondsAfterCopy = 0.4f;

} // namespace

void Dron_Polymorph::Init(const Upgrade& upgrade) {
    _polimorphUPG = upgrade;
    // Outside a level the id stays -1, TransformDrone returns false and the base Init is used.
    const int copied = arena::InLevel() ? FirstOtherDrone() : -1;
    if (!TransformDrone(copied, nullptr))
        Dron::Init(upgrade);
}

int Dron_Polymorph::FirstOtherDrone() {
    const Progress::Cars::Car* car = Progress::cars().GetCurrentCar();
    if (!car)
        return -1;
    for (const auto& slot : car->Drones) {
        // Ids below 1 and its own kind are passed over, so it cannot choose another polymorph:
        // slots holding 0, 5 and 3 give 3.
        if (slot.Gadget_ID > 0 && slot.Gadget_ID != kId)
            return slot.Gadget_ID;
    }
    return -1;
}

bool Dron_Polymorph::TransformDrone(int droneID, Action<> onFinisedTranforming) {
    if (droneID <= 0)
        return false;
    StartRoutine(Transform(droneID, std::move(onFinisedTranforming)));
    return true;
}

void Dron_Polymorph::OnPhysicsStep() {
    if (_isGoToDefPos)
        GlideTo(_playerDronPoint);
}

// With a multiplier of 2, a reload of 4, damage of 3 and radius of 10 become 2, 6 and 20.
Dron::Upgrade Dron_Polymorph::Strengthen(Upgrade upgrade, float multiplier) {
    // Zero would divide the reload by zero, and a negative factor would make reload, damage and
    // radius negative.
    if (multiplier <= 0) {
        Log::Error("a polymorph's StatsMultiplier of {} would break its copy; it copies at full strength", multiplier);
        multiplier = 1;
    }
    upgrade.TimeReload /= multiplier;
    upgrade.Damage *= multiplier;
    upgrade.RadiusCheckTarget *= multiplier;
    return upgrade;
}

std::optional<Dron::Upgrade> Dron_Polymorph::StrengthenedUpgrade(int droneID) const {
    const DronsConfig::Dron* copied = DronsConfig::Instance().GetDron_ID(droneID);
    const Progress::Drones::Dron* saved = Progress::drones().GetDron(droneID);
    // Needs both the configured drone and its saved level; if either is absent, the result is
    // empty and Transform makes no copy.
    const Upgrade* upgrade = copied && saved ? copied->GetUpgrage(saved->CurrentLevel) : nullptr;
    if (!upgrade)
        return std::nullopt;
    return Strengthen(*upgrade, _polimorphUPG.StatsMultiplier);
}

void Dron_Polymorph::MarkAsCopy(Node& copy) {
    // Inactive children are included, so a part switched on later already has the tint.
    for (const Ref<MeshRenderer>& renderer : copy.GetAllInChildren<MeshRenderer>(Include::Inactive))
        renderer->Tint = ColorDublicateDrone;
    if (GFX_ClonedDrone) {
        GFX_ClonedDrone->SetActive(true);
        GFX_ClonedDrone->SetParent(copy, Keep::LocalPose);
        GFX_ClonedDrone->SetLocalPosition(Vec3::Zero);
    }
}

Routine Dron_Polymorph::Transform(int droneID, Action<> onFinished) {
    Ref<Node> parent;
    if (arena::InLevel()) {
        // Waits for the controller as well as for play, since the next line dereferences the
        // instance.
        co_await Until([] { return Level_Controller::Instance() && Level_Controller::IsGamePlay; });
        if (const Ref<Car_Player> player = Level_Controller::Instance()->Player)
            parent = player->node().Parent();
    } else if (arena::InTestRoom()) {
        if (const Ref<TestRoomController> room = TestRoomController::Instance())
            parent = room->pointPlaceDroneForClonedDrone;
    }
    co_await Seconds(kSecondsBeforeScatter);
    if (ShapeAnimator)
        ShapeAnimator->SetBool(weapons_anim::kIsScatter, true);
    co_await Seconds(kSecondsOfScatter);

    if (ShapeAnimator)
        ShapeAnimator->SetBool(weapons_anim::kIsTransform, true);
    if (OwnCollider)
        OwnCollider->SetEnabled(false);
    const std::optional<Upgrade> upgrade = StrengthenedUpgrade(droneID);
    // On this path onFinished does not run and the node is not destroyed.
    if (!upgrade)
        co_return; // it stays, changed in look only
    const Vec3 core = CoreTransform ? CoreTransform->Position() : node().Position();
    if (const Ref<Dron> copy = Level_Controller::CreateDron(core, parent, droneID, *upgrade))
        MarkAsCopy(copy->node());
    // Called before the closing wait, while this node still exists.
    if (onFinished)
        onFinished();
    co_await Seconds(kSecondsAfterCopy);
    node().Destroy();
}

} // namespace gm
