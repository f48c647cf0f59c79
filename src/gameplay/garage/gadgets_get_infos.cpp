/*
 * Routes a question about a piece of equipment, given as a kind and an id, to the configuration
 * that lists that kind or to the player's saved record of it. Names, icons and prices come
 * straight from the configuration, while the bought, locked and animation flags go through
 * RecordOf, which needs both. The class keeps no data of its own, so an answer follows the
 * configuration and the save as they stand at the call. Returned pointers may be null, and a new
 * kind needs a case in each switch.
 */
#include "gameplay/garage/gadgets_get_infos.h"

#include "gameplay/config/equipment_config.h"
#include "gameplay/config/gadgets_config.h"
#include "gameplay/game/persistent_instance.h"
#include "gameplay/save/progress_equipment.h"
#include "gameplay/save/purse.h"

namespace gm {
namespace {

using Types = Gadgets_GetInfos::Types;

// Serves rams, turrets and drones, whose different item types share the same call for a price by
// level. Level 0 is the buy price. A null item gives a null price, so the result of a lookup can
// be passed in unchecked.
const Prices* LevelOf(const auto* item, int level) {
    return item != nullptr ? item->GetUpgrage(level) : nullptr;
}

// The record of an item that the configuration knows, or null.
Progress::AbstractGadget* RecordOf(Types type, int id) {
    // The configuration is asked before the save, so a record whose item is not listed counts as
    // absent, and no save lookup runs for an unknown id.
    const EquipmentItem* item = Gadgets_GetInfos::GetItem(type, id);
    if (item == nullptr)
        return nullptr;
    switch (type) {
    case Types::Gadgets: return Progress::gadgets().GetGadget(item->ID);
    case Types::Rams: return Progress::gadgets().GetRam(item->ID);
    case Types::Turrets: return Progress::gadgets().GetGun(item->ID);
    case Types::Drones: return Progress::drones().GetDron(item->ID);
    case Types::Bombs: return Progress::bombs().GetBomb(item->ID);
    default: return nullptr;
    }
}

// Turns a list position into an id, with 0 for a position outside the list. With three items,
// index 2 gives the third item's ID, while 3 and -1 both give 0. The signed size keeps the
// comparison with a negative index correct.
template <class Item>
int IdAt(const std::vector<Item>& items, int index) {
    if (index < 0 || index >= std::ssize(items))
        return 0;
    return items[static_cast<std::size_t>(index)].ID;
}

} // namespace

Progress::AbstractGadget* Gadgets_GetInfos::GetRecord(Types type, int id) {
    return RecordOf(type, id);
}

const Prices* Gadgets_GetInfos::GetLevelPrice(Types type, int id, int level) {
    switch (type) {
    case Types::Gadgets: {
        const Gadgets_Config::Gadget* gadget = Gadgets_Config::Instance().GetGadgetByID(id);
        return gadget != nullptr ? gadget->GetUpgradeByLevel(level) : nullptr;
    }
    case Types::Rams: return LevelOf(Gadgets_RamsConfig::Instance().GetRam_ID(id), level);
    case Types::Turrets: return LevelOf(Gadgets_GunsConfig::Instance().GetGun_ID(id), level);
    case Types::Drones: return LevelOf(DronsConfig::Instance().GetDron_ID(id), level);
    // A bomb's entry is itself the price and has no list of levels, so other levels must be
    // refused here: without the test, asking for level 3 would return the buy price.
    case Types::Bombs: return level == 0 ? Bombs_Config::Instance().GetBomb_ID(id) : nullptr;
    default: return nullptr;
    }
}

Gadgets_GetInfos& Gadgets_GetInfos::Instance() {
    return PersistentInstance<Gadgets_GetInfos>("Gadgets_Infos");
}

// The entry types of the five kinds all convert to EquipmentItem, which lets the icon, name and
// description getters share this lookup without a switch of their own.
const EquipmentItem* Gadgets_GetInfos::GetItem(Types type, int id) {
    switch (type) {
    case Types::Gadgets: return Gadgets_Config::Instance().GetGadgetByID(id);
    case Types::Rams: return Gadgets_RamsConfig::Instance().GetRam_ID(id);
    case Types::Turrets: return Gadgets_GunsConfig::Instance().GetGun_ID(id);
    case Types::Drones: return DronsConfig::Instance().GetDron_ID(id);
    case Types::Bombs: return Bombs_Config::Instance().GetBomb_ID(id);
    default: return nullptr;
    }
}

int Gadgets_GetInfos::GetCount(Types type) const {
    switch (type) {
    case Types::Gadgets: return Gadgets_Config::Instance().GetCount();
    case Types::Rams: return static_cast<int>(Gadgets_RamsConfig::Instance().Rams.size());
    case Types::Turrets: return static_cast<int>(Gadgets_GunsConfig::Instance().Guns.size());
    case Types::Drones: return static_cast<int>(DronsConfig::Instance().Drones.size());
    case Types::Bombs: return static_cast<int>(Bombs_Config::Instance().Bombs.size());
    default: return 0;
    }
}

// Pairs with GetCount: positions from 0 to the count less one give the ids that the other methods
// take. A position is not an id, and 0 stands for no item.
int Gadgets_GetInfos::GetID_byIndex(Types type, int index) const {
    switch (type) {
    case Types::Gadgets: {
        const Gadgets_Config::Gadget* gadget = Gadgets_Config::Instance().GetGadget_Index(index);
        return gadget != nullptr ? gadget->ID : 0;
    }
    case Types::Rams: return IdAt(Gadgets_RamsConfig::Instance().Rams, index);
    case Types::Turrets: return IdAt(Gadgets_GunsConfig::Instance().Guns, index);
    case Types::Drones: return IdAt(DronsConfig::Instance().Drones, index);
    case Types::Bombs: return IdAt(Bombs_Config::Instance().Bombs, index);
    default: return 0;
    }
}

std::string Gadgets_GetInfos::GetIco(Types type, int id) const {
    const EquipmentItem* item = GetItem(type, id);
    return item != nullptr ? item->Ico : std::string{};
}

std::string Gadgets_GetInfos::GetName(Types type, int id) const {
    const EquipmentItem* item = GetItem(type, id);
    return item != nullptr ? item->Name : "null!";
}

std::string Gadgets_GetInfos::GetDescription(Types type, int id) const {
    const EquipmentItem* item = GetItem(type, id);
    return item != nullptr ? item->Description : "null!";
}

// Gives the same result as GetLevelPrice at level 0.
const Prices* Gadgets_GetInfos::GetBuyPrice(Types type, int id) const {
    switch (type) {
    case Types::Gadgets: {
        const Gadgets_Config::Gadget* gadget = Gadgets_Config::Instance().GetGadgetByID(id);
        return gadget != nullptr ? gadget->GetUpgradeByLevel(0) : nullptr;
    }
    case Types::Rams: return LevelOf(Gadgets_RamsConfig::Instance().GetRam_ID(id), 0);
    case Types::Turrets: return LevelOf(Gadgets_GunsConfig::Instance().GetGun_ID(id), 0);
    case Types::Drones: return LevelOf(DronsConfig::Instance().GetDron_ID(id), 0);
    case Types::Bombs: return Bombs_Config::Instance().GetBomb_ID(id);
    default: return nullptr;
    }
}

// Returns a copy, so callers need no null check. An unknown item then looks the same as a free
// one; GetBuyPrice keeps the two apart.
Prices Gadgets_GetInfos::BuyPrice(Types type, int id) const {
    const Prices* price = GetBuyPrice(type, id);
    return price != nullptr ? *price : Free();
}

int Gadgets_GetInfos::GetPrice_Ruby(Types type, int id) const {
    return BuyPrice(type, id).Ruby;
}

int Gadgets_GetInfos::GetPrice_Alloy(Types type, int id) const {
    return BuyPrice(type, id).Alloy;
}

int Gadgets_GetInfos::GetPrice_Chems(Types type, int id) const {
    return BuyPrice(type, id).Chems;
}

int Gadgets_GetInfos::GetPrice_Energycell(Types type, int id) const {
    return BuyPrice(type, id).Energycell;
}

int Gadgets_GetInfos::GetPrice_Electronics(Types type, int id) const {
    return BuyPrice(type, id).Electronics;
}

bool Gadgets_GetInfos::GetLocked(Types type, int id) const {
    const Progress::AbstractGadget* record = RecordOf(type, id);
    return record == nullptr || record->Locked;
}

// Bought and locked are separate flags. A missing record reports both as true, so neither answer
// shows that the item exists; GetRecord does.
bool Gadgets_GetInfos::GetBuyed(Types type, int id) const {
    const Progress::AbstractGadget* record = RecordOf(type, id);
    return record == nullptr || record->Buyed;
}

bool Gadgets_GetInfos::IsPlayedAnimUnlocking(Types type, int id) const {
    const Progress::AbstractGadget* record = RecordOf(type, id);
    return record != nullptr && record->IsPlayedAnimUnlocked;
}

// Writes straight into the player's record. Without a record the call does nothing, and a later
// IsPlayedAnimUnlocking still answers false.
void Gadgets_GetInfos::SetPlayedAnimUnlocking(Types type, int id, bool state) {
    if (Progress::AbstractGadget* record = RecordOf(type, id))
        record->IsPlayedAnimUnlocked = state;
}

// Only raises the flag: no price is taken and the lock is left alone, so payment is up to the
// caller. A repeated call changes nothing more.
void Gadgets_GetInfos::SetBuy(Types type, int id) {
    if (Progress::AbstractGadget* record = RecordOf(type, id))
        record->Buyed = true;
}

} // namespace gm
