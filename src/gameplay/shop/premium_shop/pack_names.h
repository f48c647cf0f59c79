#pragma once

#include <string>

#include "gameplay/config/shop_item_type.h"

namespace gm {

// The names the shop gives its packs, in the player's language.
class PackNames {
public:
    static std::string GetLocalizedPackNameByType(ShopItemType type);
    static std::string CarName(int carId);
};

} // namespace gm
