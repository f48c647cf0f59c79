#pragma once

#include "engine/math/vec.h"
#include "engine/scene/node.h"

namespace gm {

// The shop's templates: the premium shop window with its offer tiles and pop-up, the reward presenter, the gift-box
// unlock panel and the daily bonus. A scene hosts them by name (docs/shop.md).
void RegisterShopPanels();

class Map_PremiumShop;
class Map_UI_SpecOffer_Small_Controller;
class RewardUnboxingController;
class UI_VIP_VisualManager;

struct ShopHost {
    Ref<RewardUnboxingController> RewardPresenter;
    Ref<Map_PremiumShop> PremiumShop;
    Ref<Map_UI_SpecOffer_Small_Controller> SpecOfferBadge; // shows itself on the map only
    Ref<UI_VIP_VisualManager> VisualManager;               // the VIP look of the scene's switches
};

// What a scene with a shop needs: the premium shop window and the reward presenter that its purchases show on.
ShopHost AddShopHost(Node& sceneRoot);

namespace shop_panels {
// The garage's row of queued boxes and its mind drone, on the shelf whose top is at `shelfTop`.
Node& AddGiftBoxStand(Node& garageRoot, Vec3 shelfTop);
} // namespace shop_panels

inline constexpr const char* kGiftBoxStandTemplate = "Shop/GiftBoxStand";
inline constexpr const char* kPremiumShopTemplate = "Shop/PremiumShop";
inline constexpr const char* kRewardPresenterTemplate = "Shop/RewardPresenter";
inline constexpr const char* kGiftBoxUnlockTemplate = "Shop/GiftBoxUnlock";
inline constexpr const char* kDailyBonusTemplate = "Shop/DailyBonus";

} // namespace gm
