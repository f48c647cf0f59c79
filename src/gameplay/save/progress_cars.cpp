/*
 * Finds or makes the saved record of a car and edits its equipment slots and card upgrades.
 * GetCurrentCar, IsCanUpgradeByCards and IsOwned go through GetCarInfo, so even a question about a
 * configured car can add a blank record to the save. GetRams and its siblings first grow a slot
 * list from the configuration, while the setters write to the list as it stands and add the slot
 * they need.
 */
#include "gameplay/save/progress_cars.h"

#include <algorithm>

#include "engine/core/log.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/save/progress_game.h"

namespace gm {
namespace {

using SavedCar = Progress::Cars::Car;

constexpr int kEmptySlot = 0;

// Each new slot is numbered by its position: a list of 1 with 3 configured gains slots 1 and 2. A
// longer list is not cut, and a car without configuration gets its list back unchanged.
SavedCar::Slots& Grow(SavedCar::Slots& slots, int carId, int CarsData::Car::* slotCount) {
    if (const CarsData::Car* configured = CarsData::Instance().GetCarData(carId)) {
        while (slots.Count() < configured->*slotCount)
            slots.push_back({.Slot_ID = slots.Count()});
    }
    return slots;
}

// Replaces whatever the slot held; item 0 empties it. IsActive is not looked at.
void Fit(SavedCar::Slots& slots, int slotId, int itemId) {
    SavedCar::Gadget* slot = slots.Find(&SavedCar::Gadget::Slot_ID, slotId);
    if (!slot)
        slot = &slots.push_back({.Slot_ID = slotId});
    slot->Gadget_ID = itemId;
}

} // namespace

SavedCar::Slots& SavedCar::GetRams() {
    return Grow(Rams, ID, &CarsData::Car::RamsSlotsNum);
}

SavedCar::Slots& SavedCar::GetDrones() {
    return Grow(Drones, ID, &CarsData::Car::DronesSlotsNum);
}

SavedCar::Slots& SavedCar::GetGuns() {
    return Grow(Guns, ID, &CarsData::Car::TurretsSlotsNum);
}

SavedCar::Slots& SavedCar::GetGadgets() {
    return Grow(Gadgets, ID, &CarsData::Car::GadgetsSlotsNum);
}

void SavedCar::SetRam(int slotId, int id) {
    Fit(Rams, slotId, id);
}

void SavedCar::SetGun(int slot, int id) {
    Fit(Guns, slot, id);
}

void SavedCar::SetDrone(int slot, int id) {
    Fit(Drones, slot, id);
}

void SavedCar::SetGudget(int slot, int id) {
    Fit(Gadgets, slot, id);
}

void SavedCar::EquipDrone(int id) {
    // An empty slot holds item 0, so searching for item 0 finds one to fill.
    Gadget* slot = GetDroneByID(kEmptySlot);
    if (!slot)
        slot = &Drones.push_back({});
    slot->Gadget_ID = id;
}

// Only the item is cleared and the slot stays; an id that is not fitted changes nothing.
void SavedCar::UnequipDrone(int id) {
    if (Gadget* slot = GetDroneByID(id))
        slot->Gadget_ID = kEmptySlot;
}

std::optional<SavedCar::Gadget> SavedCar::GetBombByID(int id) const {
    if (id != BombID)
        return std::nullopt;
    return Gadget{};
}

// Pays before raising the level, because the price is the level plus one: at level 2 with 5 cards
// it takes 3 and leaves 2. Raising first would charge 4.
void SavedCar::BuyUpgrade_byCard() {
    UpgradeCards_Count -= GetCardPriceUpgrade();
    ++UpgradeCards_Level;
}

SavedCar* Progress::Cars::GetCarInfo(int id) {
    if (Car* car = List.Find(&Car::ID, id))
        return car;
    // Checked before the record is added, so that a wrong id leaves nothing in the save. A car
    // already saved was returned above without this check.
    if (!CarsData::Instance().GetCarData(id)) {
        Log::Error("Error! GetCarInfo id {}", id);
        return nullptr;
    }
    Car& car = List.push_back({});
    car.ID = id;
    return &car;
}

SavedCar* Progress::Cars::GetCurrentCar() {
    return GetCarInfo(game().CurrentCarId);
}

int Progress::Cars::GetBuyedCar() const {
    return static_cast<int>(std::ranges::count(List, true, &Car::Buyed));
}

bool Progress::Cars::IsCanUpgradeByCards(int carId) {
    const Car* car = GetCarInfo(carId);
    return car && car->UpgradeCards_Count >= car->GetCardPriceUpgrade();
}

bool Progress::Cars::IsOwned(int carId) {
    const Car* car = GetCarInfo(carId);
    return car && car->Buyed;
}

} // namespace gm
