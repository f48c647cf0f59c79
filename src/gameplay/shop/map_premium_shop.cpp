#include "gameplay/shop/map_premium_shop.h"

namespace gm {

void Map_PremiumShop_SpecialOffers_Manager::ReInit() {
    Unbuilt("Map_PremiumShop_SpecialOffers_Manager::ReInit");
}

} // namespace gm
