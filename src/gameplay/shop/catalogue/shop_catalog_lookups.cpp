/*
 * Answers questions about shop items: which item stands for a car or a piece of equipment, where
 * its owned flag lies, and whether it is bought only once. It also adds bought resources to the
 * player's purse. A lookup that finds nothing returns `none`, -1 or null, which callers must
 * check.
 */
#include <algorithm>

#include "engine/math/saturating.h"
#include "gameplay/save/progress_equipment.h"
#include "gameplay/save/purse_counter.h"
#include "gameplay/shop/shop_catalog.h"

namespace gm {

namespace {

// The premium cars whose ids the game fixes.
constexpr struct {
    int CarId;
    ShopItemType Item;
} kPremiumCars[] = {
    {5, ShopItemType::Car_Harvester},
    {7, ShopItemType::Car_Megalodon},
    {10, ShopItemType::Car_Compactor},
};

} // namespace

// A type without a counter is ignored. The sum stops at the limit of int, so a large grant cannot
// wrap round to a negative amount.
void ShopCatalog::AddBuyed_Resources(PremiumShopConfig::ResourcesTypes type, int quantity) {
    if (int* held = Held(Progress::game(), type))
        AddSaturated(*held, quantity);
}

ShopItemType ShopCatalog::GetTypeSKU_byCarID(int id) {
    for (const auto& car : kPremiumCars)
        if (car.CarId == id)
            return car.Item;
    return ShopItemType::none;
}

// Reads the same table as the lookup above, so the two stay inverse: 7 gives Car_Megalodon, and
// Car_Megalodon gives 7. Any item outside the table gives -1.
int ShopCatalog::GetCarID_byTypeSKU(ShopItemType type) {
    for (const auto& car : kPremiumCars)
        if (car.Item == type)
            return car.CarId;
    return -1;
}

ShopItemType ShopCatalog::GetTypeSKU_byEquipmentID(Gadgets_GetInfos::Types type, int id) {
    const auto* entry = PremiumShopConfig::instance().GetEquip_Premium_byType_ID(type, id);
    return entry ? entry->TypeSku : ShopItemType::none;
}

// The pointer leads into the player's progress, so a write through it changes ownership there. It
// is null for an unlisted type or an id without a record.
bool* ShopCatalog::EquipmentOwnedFlag(Gadgets_GetInfos::Types type, int id) {
    using enum Gadgets_GetInfos::Types;
    Progress::AbstractGadget* record = nullptr;
    switch (type) {
    case Gadgets: record = Progress::gadgets().GetGadget(id); break;
    case Rams: record = Progress::gadgets().GetRam(id); break;
    case Turrets: record = Progress::gadgets().GetGun(id); break;
    case Drones: record = Progress::drones().GetDron(id); break;
    case Bombs: record = Progress::bombs().GetBomb(id); break;
    default: break;
    }
    return record ? &record->Buyed : nullptr;
}

// An item missing from this list counts as consumable, so a new one-time item must be added here.
bool ShopCatalog::IsNonConsumable(ShopItemType type) {
    using enum ShopItemType;
    constexpr ShopItemType kOneTimeItems[] = {
        Car_Megalodon,
        Car_Compactor,
        Car_Harvester,
        Ram_Dragonbreathe,
        Turret_Megablaster,
        Drone_Swarm,
        Bomb_Blackhole,
        gadgets_pack,
        gadgets_pack_discount,
        megalodon_carpack,
        compactor_carpack,
        megalodon_carpack_discount,
        compactor_carpack_discount,
        road_repair_1_9,
        road_repair_2_6,
        road_repair_2_11,
        road_repair_2_16,
    };
    return std::ranges::count(kOneTimeItems, type) > 0;
}

} // namespace gm
