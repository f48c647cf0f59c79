#include "content/panels/shop/shop_panels.h"

#include "content/panels/shop/shop_parts.h"
#include "engine/scene/template.h"

namespace gm {

void RegisterShopPanels() {
    shop_panels::RegisterOfferTiles();
    shop_panels::RegisterRewardModels();
    Templates::Register(kPremiumShopTemplate, shop_panels::BuildPremiumShop);
    Templates::Register(kRewardPresenterTemplate, shop_panels::BuildRewardPresenter);
    Templates::Register(kGiftBoxUnlockTemplate, shop_panels::BuildGiftBoxUnlock);
    Templates::Register(kDailyBonusTemplate, shop_panels::BuildDailyBonus);
}

void AddShopHost(Node& sceneRoot) {
    Templates::Load(kRewardPresenterTemplate).Instantiate(sceneRoot);
    Templates::Load(kPremiumShopTemplate).Instantiate(sceneRoot);
}

} // namespace gm
