/*
 * Keeps the bomb and drone models beside the garage car in step with what the car carries. Both
 * work alike: an animator flag starts the transition at once, and a timed routine changes the
 * model afterwards. For drones, ReInit walks the car's slots and ReInitSlot decides for each
 * whether its place is emptied, left alone, shown again or loaded anew. Each place's DroneId and
 * IsShowed carry that state between calls, and the delayed routines look at the place afresh when
 * they wake. The index-based walks rely on _count, which OnStart sets, so before that they find no
 * place.
 */
#include "gameplay/garage/equipment/garage_equipment_display.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "gameplay/config/equipment_config.h"
#include "gameplay/game/game.h"
#include "gameplay/game/game_funcs.h"
#include "gameplay/garage/garage_anim.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/weapons/drones/dron.h"

namespace gm {

void Garage_BombChenger::Init(int id) {
    ShowAnimator->SetBool(garage_anim::kIsOn, true);
    ActiveBomb(id);
}

void Garage_BombChenger::ActiveBomb(int id) {
    // Set when the models change, not when a swap is asked for, so during the wait in Cheng this
    // still names the bomb on display.
    _lastBombId = id;
    // An id that no entry carries leaves every model off.
    for (const Bomb& bomb : Bombs)
        bomb.Obj->SetActive(bomb.ID == id);
}

void Garage_BombChenger::ChengBomb(int id) {
    if (id != _lastBombId)
        StartRoutine(Cheng(id));
}

Routine Garage_BombChenger::Cheng(int id) {
    ShowAnimator->SetBool(garage_anim::kIsOn, false);
    // The models are exchanged only after this wait, so the change follows the "off" transition
    // instead of cutting into it.
    co_await Seconds(kSwapSeconds);
    ActiveBomb(id);
    ShowAnimator->SetBool(garage_anim::kIsOn, true);
}

void Garage_Drones_Controller::ReInit(int carId) {
    // For the same car nothing is hidden up front. The slots are compared one by one, so a drone
    // that stays does not blink when another slot changes.
    if (carId != _currentCarId) {
        _currentCarId = carId;
        HideAllDrones();
        // The places are out of sight now: the next car's drone that stands in the same place must be shown again,
        // and would not be while its place still counted as shown.
        for (int i = 0; i < _count && i < std::ssize(garageDroneSlots); ++i)
            garageDroneSlots[static_cast<std::size_t>(i)].IsShowed = false;
    }
    Progress::Cars::Car* car = Progress::cars().GetCarInfo(carId);
    if (car == nullptr)
        return;
    // Empty slots are passed on too, since an id of 0 or less is what empties a place.
    for (const Progress::Cars::Car::Gadget& slot : car->GetDrones())
        ReInitSlot(slot.Slot_ID, slot.Gadget_ID);
}

void Garage_Drones_Controller::ReInitSlot(int slotId, int droneId) {
    if (droneId <= 0) {
        if (GarageDroneSlot* place = GetGarageDroneSlotInfoBySlotID(slotId)) {
            // Forgetting the id keeps the lookup by drone from finding a model that is about to be
            // cleared; the same drone fitted again is then loaded anew.
            place->DroneId = -1;
            place->IsShowed = false;
        }
        HideDroneBySlotId(slotId);
        return;
    }
    // The search is by drone, so one that already has a place is reused where it stands and
    // nothing loads.
    if (GarageDroneSlot* shown = GetGarageDroneSlotInfoByDroneID(droneId)) {
        if (shown->SlotId != slotId || !shown->IsShowed) {
            shown->Animator->SetBool(garage_anim::kIsOn, true);
            shown->IsShowed = true;
        }
        return;
    }
    // The clearing started here comes due after 0.75 s and the load after 1 s, so the old model
    // has gone before the new one arrives.
    HideDroneBySlotId(slotId);
    StartRoutine(LoadDroneLater(slotId, droneId));
}

// A new request within the second loads again, and each load clears the place first, so one model remains.
Routine Garage_Drones_Controller::LoadDroneLater(int slotId, int droneId) {
    co_await Seconds(kLoadSeconds);
    LoadDrone(slotId, droneId);
}

Ref<Node> PlaceDroneForDisplay(Node& place, int droneId) {
    const DronsConfig::Dron* data = DronsConfig::Instance().GetDron_ID(droneId);
    const Template recipe = data ? Templates::Load(data->Path) : Template{};
    if (!recipe)
        return nullptr;
    Node& model = recipe.InstantiateWith(
        [](Node& made) {
            // Inactive children are included so that parts switched off in the template are
            // stripped as well.
            for (const Ref<Dron>& dron : made.GetAllInChildren<Dron>(Include::Inactive))
                dron->DestroyComponentNow();
            for (const Ref<RigidBody>& body : made.GetAllInChildren<RigidBody>(Include::Inactive))
                body->DestroyComponentNow();
        },
        &place);
    model.SetLocalPosition({});
    return model;
}

void Garage_Drones_Controller::LoadDrone(int slotId, int droneId) {
    GarageDroneSlot* place = GetGarageDroneSlotInfoBySlotID(slotId);
    // Tested before anything is destroyed: an unknown slot or drone leaves the place as it was.
    if (place == nullptr || DronsConfig::Instance().GetDron_ID(droneId) == nullptr)
        return;
    GameFuncs::DestroyAllChilds(*place->DronePlaceTransform);
    place->DroneId = droneId;
    PlaceDroneForDisplay(*place->DronePlaceTransform, droneId);
    ShowDrone(*place);
}

void Garage_Drones_Controller::ShowDrone(GarageDroneSlot& place) {
    place.Animator->SetBool(garage_anim::kIsOn, true);
    place.IsShowed = true;
}

void Garage_Drones_Controller::HideDrone(GarageDroneSlot& place) {
    place.Animator->SetBool(garage_anim::kIsOn, false);
    place.IsShowed = false;
    // The routine gets the slot's id rather than the place itself, and finds the place again after
    // the wait.
    StartRoutine(ClearPlaceLater(place.SlotId));
}

Routine Garage_Drones_Controller::ClearPlaceLater(int slotId) {
    co_await Seconds(kClearSeconds);
    // The player may have left the garage during the wait.
    if (Game::currentGameScene != Game::Scenes::Garage)
        co_return;
    GarageDroneSlot* place = GetGarageDroneSlotInfoBySlotID(slotId);
    // A place shown again in the meantime keeps its model.
    if (place != nullptr && !place->IsShowed)
        GameFuncs::DestroyAllChilds(*place->DronePlaceTransform);
}

void Garage_Drones_Controller::HideDroneBySlotId(int slotId) {
    for (GarageDroneSlot& place : garageDroneSlots) {
        if (place.SlotId == slotId)
            HideDrone(place);
    }
}

void Garage_Drones_Controller::HideAllDrones() {
    // Only the animators change here. DroneId and the models stay, which lets ReInitSlot bring a
    // drone back without loading it. The double bound keeps the walk inside the list even if it
    // has shrunk since OnStart.
    for (int i = 0; i < _count && i < std::ssize(garageDroneSlots); ++i)
        garageDroneSlots[static_cast<std::size_t>(i)].Animator->SetBool(garage_anim::kIsOn, false);
}

// Empty places carry -1, so a search for -1 would return one of them; ReInitSlot asks only for ids
// above 0.
Garage_Drones_Controller::GarageDroneSlot* Garage_Drones_Controller::GetGarageDroneSlotInfoByDroneID(int droneId) {
    for (int i = 0; i < _count && i < std::ssize(garageDroneSlots); ++i) {
        if (garageDroneSlots[static_cast<std::size_t>(i)].DroneId == droneId)
            return &garageDroneSlots[static_cast<std::size_t>(i)];
    }
    return nullptr;
}

Garage_Drones_Controller::GarageDroneSlot* Garage_Drones_Controller::GetGarageDroneSlotInfoBySlotID(int slotId) {
    for (int i = 0; i < _count && i < std::ssize(garageDroneSlots); ++i) {
        if (garageDroneSlots[static_cast<std::size_t>(i)].SlotId == slotId)
            return &garageDroneSlots[static_cast<std::size_t>(i)];
    }
    return nullptr;
}

void Garage_Drones_Controller::ShowDroneById(int droneId) {
    Log::Info("ShowDroneById {}", droneId);
    for (GarageDroneSlot& place : garageDroneSlots) {
        if (place.DroneId == droneId)
            ShowDrone(place);
    }
}

} // namespace gm
