#include "gameplay/shop/map_premium_shop.h"

#include "engine/core/log.h"
#include "engine/scene/find.h"

namespace gm {

void Map_PremiumShop_SpecialOffers_Manager::ReInit() {
    Unbuilt("Map_PremiumShop_SpecialOffers_Manager::ReInit");
}

Ref<Map_PremiumShop> Map_PremiumShop::Instance() {
    return FindComponent<Map_PremiumShop>();
}

void Map_PremiumShop::Show(Sections /*section*/) {
    Unbuilt("Map_PremiumShop::Show");
}

void Map_PremiumShop::Hide(bool /*changeState*/) {
    Unbuilt("Map_PremiumShop::Hide");
}

void Map_PremiumShop::CheckSpecialOffers() {
    Unbuilt("Map_PremiumShop::CheckSpecialOffers");
}

} // namespace gm
