/*
 * Works out what the player can afford or unlock and passes the answers on to markers. The public
 * checks for items share one loop, which asks CanBuyOrUpgrade about each item of a kind and hands
 * the result to that kind's virtual setter. Cars go through the tier check instead, and their
 * markers are set on the garage's car list. Nothing is stored here: each call reads the save and
 * the configuration afresh, so the checks must be run again after a purchase.
 */
#include "gameplay/garage/markers/marker_system.h"

#include "gameplay/config/cars_data.h"
#include "gameplay/config/cars_upgrades.h"
#include "gameplay/config/equipment_item.h"
#include "gameplay/config/gift_boxes_config.h"
#include "gameplay/config/prices.h"
#include "gameplay/game/arena.h"
#include "gameplay/garage/equipment/garage_ui_slots.h"
#include "gameplay/garage/garage_controller.h"
#include "gameplay/garage/garage_ui.h"
#include "gameplay/garage/panels/garage_ui_cars.h"
#include "gameplay/garage/tier_upgrade.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_equipment.h"
#include "gameplay/save/purse.h"

namespace gm {
namespace {

using Kind = MarkerSystem::Kind;

Gadgets_GetInfos& Catalogue() {
    return Gadgets_GetInfos::Instance();
}

// Not bought yet, but open to a player with the stars it asks for.
bool OpenByStars(Kind kind, int id) {
    const EquipmentItem* item = Gadgets_GetInfos::GetItem(kind, id);
    // An item with another unlock type answers false here, so while it is not bought it gets no
    // marker, however much the player holds. Meeting the star count exactly is enough.
    return item != nullptr && item->UnlockType == GadgetUnlockType::ByStars &&
           Progress::game().Stars >= item->NeedStarsToUnlock;
}

// Bought: its next level is affordable. Not bought: its price is, and its stars are met.
bool CanBuyOrUpgrade(Kind kind, int id) {
    const Progress::AbstractGadget* record = Gadgets_GetInfos::GetRecord(kind, id);
    if (record == nullptr)
        return false;
    // A bought item at level 2 is priced at level 3; one not bought yet is priced at the level its
    // record holds, with nothing added.
    if (record->Buyed)
        return MarkerSystem::CanBuy(Gadgets_GetInfos::GetLevelPrice(kind, id, record->CurrentLevel + 1));
    return MarkerSystem::CanBuy(Gadgets_GetInfos::GetLevelPrice(kind, id, record->CurrentLevel)) &&
           OpenByStars(kind, id);
}

} // namespace

bool MarkerSystem::CanBuy(const Prices* price) {
    if (price == nullptr)
        return false;
    return CanAfford(Progress::game(), *price);
}

bool MarkerSystem::IsUnlockedSlot_ByCarID(Kind kind, int carId) {
    Progress::Cars::Car* car = Progress::cars().GetCarInfo(carId);
    // A car without a record and a kind without a slot list both count as having no open slot.
    // Ownership of the car is not looked at.
    const Progress::Cars::Car::Slots* slots = car != nullptr ? equip_slots::ListOf(*car, kind) : nullptr;
    return slots != nullptr && std::ranges::any_of(*slots, [](const auto& slot) { return slot.IsActive; });
}

bool MarkerSystem::IsUnlockedSlot_ByAllCars(Kind kind) {
    // One car with an open slot is enough; the other cars may have theirs closed.
    return std::ranges::any_of(CarsData::Instance().Cars,
                               [kind](const CarsData::Car& car) { return IsUnlockedSlot_ByCarID(kind, car.ID); });
}

bool MarkerSystem::IsExistFreeSlot_ByCarId(Kind kind, int carId) {
    Progress::Cars::Car* car = Progress::cars().GetCarInfo(carId);
    if (car == nullptr)
        return false;
    // Bombs are kept as a single id on the car rather than in a slot list, so they are handled
    // before ListOf; zero or less means none is fitted.
    if (kind == Kind::Bombs)
        return car->BombID <= 0;
    const Progress::Cars::Car::Slots* slots = equip_slots::ListOf(*car, kind);
    return slots != nullptr &&
           std::ranges::any_of(*slots, [](const auto& slot) { return slot.IsActive && slot.Gadget_ID < 1; });
}

void MarkerSystem::SetMarkerState(Kind kind, int id, bool state) {
    switch (kind) {
    case Kind::Gadgets: SetMarkerState_GadgetByID(id, state); break;
    case Kind::Drones: SetMarkerState_DroneByID(id, state); break;
    case Kind::Turrets: SetMarkerState_TurretsByID(id, state); break;
    case Kind::Rams: SetMarkerState_RamsByID(id, state); break;
    case Kind::Bombs: SetMarkerState_BombsByID(id, state); break;
    default: break;
    }
}

// Items of a kind that no car can carry yet keep their markers as they were.
bool MarkerSystem::CheckIsCanBuyOrUpgrade(Kind kind) {
    // Bombs skip the slot test because they have no slots to open; with it they could be held back
    // for good.
    if (kind != Kind::Bombs && !IsUnlockedSlot_ByAllCars(kind))
        return false;
    bool any = false;
    const int count = Catalogue().GetCount(kind);
    // The loop runs to the end even after a hit, since every item needs its marker set, including
    // those that must now go dark.
    for (int index = 0; index < count; ++index) {
        const int id = Catalogue().GetID_byIndex(kind, index);
        const bool can = CanBuyOrUpgrade(kind, id);
        SetMarkerState(kind, id, can);
        any = any || can;
    }
    return any;
}

bool MarkerSystem::CheckIsCanBuy_GadgetOrUpgrade() {
    return CheckIsCanBuyOrUpgrade(Kind::Gadgets);
}

bool MarkerSystem::CheckIsCanBuy_DroneOrUpgrade() {
    return CheckIsCanBuyOrUpgrade(Kind::Drones);
}

bool MarkerSystem::CheckIsCanBuy_TurretOrUpgrade() {
    return CheckIsCanBuyOrUpgrade(Kind::Turrets);
}

bool MarkerSystem::CheckIsCanBuy_RamOrUpgrade() {
    return CheckIsCanBuyOrUpgrade(Kind::Rams);
}

// Bombs have no levels: only buying one counts.
bool MarkerSystem::CheckIsCanBuy_Bomb() {
    return CheckIsCanBuyOrUpgrade(Kind::Bombs);
}

bool MarkerSystem::IsCanUpgByCardsOrResourcesByCarID(int carId) {
    const Progress::Cars::Car* car = Progress::cars().GetCarInfo(carId);
    const CarsUpgrades::Car* line = CarsUpgrades::instance().GetCarUpgrades(carId);
    // The tier test comes before any price is looked up, so GetUpgradePrices is asked only about a
    // car that has a tier left.
    if (car == nullptr || line == nullptr || !car->Buyed || !tier_upgrade::HasTierLeft(carId))
        return false;
    // Enough cards settle it whatever the purse holds. Without them, a cards-only car stops at the
    // next test, and any other car is judged by its price.
    if (tier_upgrade::CardsSuffice(carId))
        return true;
    if (tier_upgrade::CardsOnly(carId))
        return false;
    const Prices price = line->GetUpgradePrices(car->ActiveLevel_Upgrade);
    return CanBuy(&price);
}

bool MarkerSystem::CheckIsCanUpgradeAnyCar() {
    const Ref<Garage_UI_Cars> list = GaragePanel(&Garage_UI::Cars);
    bool any = false;
    for (const CarsData::Car& car : CarsData::Instance().Cars) {
        const bool can = IsCanUpgByCardsOrResourcesByCarID(car.ID);
        // Markers are set only when the list exists and the showroom is open; the answer is worked
        // out for all cars either way.
        if (list && arena::InShowroom())
            list->SetMarkerStateNewByCarId(car.ID, can);
        // No early exit: each car's marker has to be refreshed, not just the first that can be
        // upgraded.
        any = any || can;
    }
    return any;
}

bool MarkerSystem::CheckIsCanUpgradeCurrentSelectCar() {
    const Progress::Cars::Car* car = Progress::cars().GetCurrentCar();
    return car != nullptr && IsCanUpgByCardsOrResourcesByCarID(car->ID);
}

bool MarkerSystem::IsCanUnlockGiftBoxByKey() {
    using Key = GiftBoxesConfig::GiftBox::TypeKeyUnlock;
    const Progress::Game& game = Progress::game();
    // The head of the queue is read below, so an empty queue must leave first.
    if (game.GiftBoxes.empty())
        return false;
    if (const GiftBoxesConfig::GiftBox* box = GiftBoxesConfig::instance().GetGiftBoxByType(game.GiftBoxes[0])) {
        // The key must match the box: a silver box with no silver key and two golden ones fails
        // here and falls through to the pick-lock test.
        if ((box->KeyUnlock == Key::Silver && game.SilverKeys > 0) ||
            (box->KeyUnlock == Key::Golden && game.GoldenKeys > 0))
            return true;
    }
    return game.IsUnlockedCurrentGiftBox();
}

} // namespace gm
