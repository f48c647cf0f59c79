#include "gameplay/shop/offers/special_offer_kinds.h"

#include "gameplay/save/progress_game.h"
#include "gameplay/shop/vip/ui_vip_visuals.h"

namespace gm {

void Map_PremiumShop_SpecialOffer_Resources::ReInitContents(const PremiumShopConfig::SpecOffer& offer) {
    rewards.Fill(offer);
}

void Map_PremiumShop_SpecialOffer_VIP::BindButtons() {
    Map_PremiumShop_SpecialOffer::BindButtons();
    Listen(btnBuy_WhenActive, &Map_PremiumShop_SpecialOffer_VIP::OnPress_Buy);
}

void Map_PremiumShop_SpecialOffer_VIP::ReInitContents(const PremiumShopConfig::SpecOffer&) {
    const bool active = Progress::game().VIP_Active;
    if (activeGO)
        activeGO->SetActive(active);
    if (inActiveGO)
        inActiveGO->SetActive(!active);
    if (const auto manager = UI_VIP_VisualManager::Instance())
        manager->ReInit();
}

} // namespace gm
