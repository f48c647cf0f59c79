#pragma once

#include "engine/core/record.h"

namespace gm {

// The catalogue key of every product, pack and offer. Saves and the remote offers file hold these by name.
GM_ENUM(ShopItemType, none, Rubies1, Rubies2, Rubies3, Rubies4, Rubies5, Energycell, Electronics, Alloy, Chems,
        Key_Gold, Key_Silver,
        // Upgrade cards
        Card_Gator = 12, Card_Harvester, Card_Weevil, Card_Bus, Card_Bigfoot, Card_Ironclad, Card_Megalodon,
        Card_Stacker, Card_Berserker, Card_Railhog, Card_Compactor,
        // Premium cars and equipment
        Car_Megalodon = 23, Car_Compactor, Ram_Dragonbreathe, Turret_Megablaster, Drone_Swarm, Bomb_Blackhole,
        // Offers
        VIP = 29, Starter_Pack, Mega_Pack, Car_Harvester, Extra_Pack, VIP_discount, Starter_Pack_discount,
        Mega_Pack_discount, Car_Harvester_discount, Extra_Pack_discount, gadgets_pack, gadgets_pack_discount, keys_pack,
        keys_pack_discount,
        // Card packs
        harvester_pack = 100, weevil_Pack, bus_pack, bigfoot_pack, ironclad_pack, megalodon_pack, stacker_pack,
        berserker_pack, railhog_pack, compactor_pack, gator_pack, harvester_pack_discount = 200, weevil_pack_discount,
        bus_pack_discount, bigfoot_pack_discount, ironclad_pack_discount, megalodon_pack_discount,
        stacker_pack_discount, berserker_pack_discount, railhog_pack_discount, compactor_pack_discount,
        gator_pack_discount,
        // A car with its cards
        megalodon_carpack = 300, compactor_carpack, megalodon_carpack_discount = 400, compactor_carpack_discount,
        // Road repairs
        road_repair_2_11 = 500, road_repair_2_6, road_repair_1_9, road_repair_2_16);

} // namespace gm
