#include "content/panels/shop/shop_panels.h"

#include "content/panels/shop/shop_parts.h"
#include "engine/scene/template.h"
#include "gameplay/shop/gift_boxes/map_ui_gift_box_presentation.h"
#include "gameplay/shop/offers/spec_offer_small_controller.h"
#include "gameplay/shop/vip/ui_vip_visuals.h"

namespace gm {

void RegisterShopPanels() {
    shop_panels::RegisterOfferTiles();
    shop_panels::RegisterOfferPictures();
    shop_panels::RegisterGiftBoxStand();
    shop_panels::RegisterRewardModels();
    Templates::Register(kPremiumShopTemplate, shop_panels::BuildPremiumShop);
    Templates::Register(kRewardPresenterTemplate, shop_panels::BuildRewardPresenter);
    Templates::Register(kGiftBoxUnlockTemplate, shop_panels::BuildGiftBoxUnlock);
    Templates::Register(kDailyBonusTemplate, shop_panels::BuildDailyBonus);
    Templates::Register(kGiftBoxPresentationTemplate, shop_panels::BuildGiftBoxPresentation);
}

void AddShopHost(Node& sceneRoot) {
    Templates::Load(kRewardPresenterTemplate).Instantiate(sceneRoot);
    Templates::Load(kPremiumShopTemplate).Instantiate(sceneRoot);
    Templates::Load(kGiftBoxPresentationTemplate).Instantiate(sceneRoot);
    // It shows itself on the map only.
    Templates::Load(kSpecOfferBadgeTemplate).Instantiate(sceneRoot);
    // Gives the VIP look to every switch of the scene.
    sceneRoot.AddChild("vip looks").Add<UI_VIP_VisualManager>();
}

} // namespace gm
