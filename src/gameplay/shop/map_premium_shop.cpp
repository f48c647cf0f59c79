#include "gameplay/shop/map_premium_shop.h"

#include "engine/core/log.h"
#include "engine/scene/find.h"
#include "gameplay/save/progress_premium_shop.h"

namespace gm {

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

void Map_PremiumShop::CheckSpecialOffers_KeysPack() {
    Unbuilt("Map_PremiumShop::CheckSpecialOffers_KeysPack");
}

void Map_PremiumShop::OnPremiumBuy(ShopItemType /*type*/) {
    Unbuilt("Map_PremiumShop::OnPremiumBuy");
}

void Map_PremiumShop::OnBuyCar(int /*carId*/) {
    Progress::premShop().TryRemoveProgressSpecOfferIfCanShow();
}

void Map_PremiumShop::HideNewOfferPopUp() {
    Unbuilt("PanelNewSpecOffer::Hide");
}

} // namespace gm
