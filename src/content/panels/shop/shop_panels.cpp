/*
 * Registers the shop's builders under template names, then puts the shop's objects into a scene by
 * loading those names. Registration has to come first, because AddShopHost finds the window, the
 * presenter and the gift-box presentation by name alone.
 */
#include "content/panels/shop/shop_panels.h"

#include "content/panels/shop/shop_parts.h"
#include "engine/scene/template.h"
#include "gameplay/shop/gift_boxes/map_ui_gift_box_presentation.h"
#include "gameplay/shop/map_premium_shop.h"
#include "gameplay/shop/offers/spec_offer_small_controller.h"
#include "gameplay/shop/reward_unboxing_controller.h"
#include "gameplay/shop/vip/ui_vip_visuals.h"

namespace gm {

void RegisterShopPanels() {
    shop_panels::RegisterOfferTiles();
    shop_panels::RegisterOfferPictures();
    shop_panels::RegisterGiftBoxStand();
    // The presenter's stage loads its reward models by name while it is built, so they must be
    // registered before a presenter is instantiated.
    shop_panels::RegisterRewardModels();
    Templates::Register(kPremiumShopTemplate, shop_panels::BuildPremiumShop);
    Templates::Register(kRewardPresenterTemplate, shop_panels::BuildRewardPresenter);
    Templates::Register(kGiftBoxUnlockTemplate, shop_panels::BuildGiftBoxUnlock);
    Templates::Register(kDailyBonusTemplate, shop_panels::BuildDailyBonus);
    Templates::Register(kGiftBoxPresentationTemplate, shop_panels::BuildGiftBoxPresentation);
}

ShopHost AddShopHost(Node& sceneRoot) {
    ShopHost host;
    host.RewardPresenter =
        Templates::Load(kRewardPresenterTemplate).Instantiate(sceneRoot).Get<RewardUnboxingController>();
    host.PremiumShop = Templates::Load(kPremiumShopTemplate).Instantiate(sceneRoot).Get<Map_PremiumShop>();
    // Its instance lives under the scene root but is not returned in the host, unlike the others.
    Templates::Load(kGiftBoxPresentationTemplate).Instantiate(sceneRoot);
    // It shows itself on the map only.
    host.SpecOfferBadge =
        Templates::Load(kSpecOfferBadgeTemplate).Instantiate(sceneRoot).Get<Map_UI_SpecOffer_Small_Controller>();
    // Gives the VIP look to every switch of the scene.
    host.VisualManager = sceneRoot.AddChild("vip looks").Add<UI_VIP_VisualManager>();
    return host;
}

} // namespace gm
