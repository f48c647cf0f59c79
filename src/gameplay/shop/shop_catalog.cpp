#include "gameplay/shop/shop_catalog.h"

#include <algorithm>

namespace gm {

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
