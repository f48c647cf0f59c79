#pragma once

#include "gameplay/config/shop_item_type.h"

namespace gm {

// What the shop's items are, and what each gives.
class ShopCatalog {
public:
    // Whether the item can be had only once.
    static bool IsNonConsumable(ShopItemType type);
};

} // namespace gm
