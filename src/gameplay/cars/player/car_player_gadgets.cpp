/*
 * Compares each gadget slot of the player's car with the save and exchanges what differs.
 * GenerateGadgets finds the differences and starts Swap, which hides the old gadget through
 * Retire, waits, destroys it and builds the new one through Mount and CreateGadget. Gadget_ID is
 * the slot's record of what is in place: Retire resets it at the start, and Mount sets it again
 * only once a gadget exists. car_Powershield follows along, so it points at a shield only while
 * that shield is mounted.
 */
#include "gameplay/cars/player/car_player_gadgets.h"

#include "gameplay/cars/gadgets/car_powershield.h"
#include "gameplay/config/gadgets_config.h"
#include "gameplay/game/arena.h"
#include "gameplay/game/game_funcs.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_equipment.h"

namespace gm {
namespace {

constexpr int kEmptySlot = 0;
constexpr float kHideSeconds = 0.75f;

} // namespace

void Car_Player_Gadgets::Init() {
    GenerateGadgets(Progress::cars().GetCurrentCar()->ID);
}

// One swap runs at a time. A slot whose swap is cut short is still out of line, and the next call takes it up again.
void Car_Player_Gadgets::GenerateGadgets(int carId) {
    Progress::Cars& cars = Progress::cars();
    Progress::Cars::Car* car = arena::InShowroom() ? cars.GetCarInfo(carId) : cars.GetCurrentCar();
    if (!car)
        return;
    for (size_t i = 0; i < Gadgets.size(); ++i) {
        const ConnectorClass& slot = Gadgets[i];
        const auto* saved = car->GetGadgets().Find(&Progress::Cars::Car::Gadget::Slot_ID, slot.Slot_ID);
        // A slot is in line if 3 is saved and its Gadget_ID is 3, or if the empty slot's 0 is
        // saved and it has no Gadget. A slot without a saved entry is left alone.
        if (!saved || (saved->Gadget_ID == kEmptySlot ? !slot.Gadget : saved->Gadget_ID == slot.Gadget_ID))
            continue;
        StopRoutine(_showDelayer_Cor);
        _showDelayer_Cor = StartRoutine(Swap(i, saved->Gadget_ID));
    }
}

Routine Car_Player_Gadgets::Swap(size_t slotIndex, int gadgetId) {
    Retire(Gadgets[slotIndex]);
    // The connector is asked rather than the slot, since a swap cut short may have retired the
    // gadget and left its node hanging here.
    if (Gadgets[slotIndex].Connector->ChildCount() > 0) {
        co_await Seconds(kHideSeconds);
        GameFuncs::DestroyAllChilds(*Gadgets[slotIndex].Connector);
    }
    if (gadgetId != kEmptySlot) {
        Mount(Gadgets[slotIndex], gadgetId);
        co_await Seconds(kHideSeconds); // the new gadget's show animation
    }
}

void Car_Player_Gadgets::Retire(ConnectorClass& slot) {
    if (std::exchange(slot.Gadget_ID, kNothingMounted) == kNothingMounted || !slot.Gadget)
        return;
    slot.Gadget->SetShown(false);
    if (const Ref<Car_Powershield> shield = slot.Gadget.As<Car_Powershield>()) {
        shield->ShieldOff();
        // Another slot's shield may have taken this place, and that one must stay.
        if (car_Powershield == shield)
            car_Powershield = nullptr;
    }
}

void Car_Player_Gadgets::Mount(ConnectorClass& slot, int gadgetId) {
    const Progress::Gadgets::Gadget* owned = Progress::gadgets().GetGadget(gadgetId);
    // On failure Gadget_ID keeps the kNothingMounted that Retire gave it, so the next
    // GenerateGadgets tries this slot again.
    slot.Gadget = owned ? CreateGadget(*slot.Connector, ShieldConnector, gadgetId, owned->CurrentLevel) : nullptr;
    if (!slot.Gadget)
        return;
    slot.Gadget_ID = gadgetId;
    if (const Ref<Car_Powershield> shield = slot.Gadget.As<Car_Powershield>())
        car_Powershield = shield;
}

Ref<Car_Gadget> Car_Player_Gadgets::CreateGadget(Node& connector, Ref<Node> shieldConnector, int id, int level) {
    const Gadgets_Config::Gadget* record = Gadgets_Config::Instance().GetGadgetByID(id);
    const Ref<Car_Gadget> gadget = record ? Car_Gadget::Mount(record->Path, connector) : nullptr;
    if (!gadget)
        return nullptr;
    gadget->Init(record->GetUpgradeByLevel(level));
    if (const Ref<Car_Powershield> shield = gadget.As<Car_Powershield>())
        shield->SetConnector(shieldConnector);
    return gadget;
}

void Car_Player_Gadgets::SetState(bool state) {
    for (_iterator.Reset(); _iterator.MoveNext();) {
        if (const Ref<Car_Gadget> gadget = _iterator.Current().Gadget)
            gadget->Activate(state);
    }
}

} // namespace gm
