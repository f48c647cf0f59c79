#pragma once

#include "engine/scene/node.h"

namespace gm {

// The shop's templates: the premium shop window with its offer tiles and pop-up, the reward presenter, the gift-box
// unlock panel and the daily bonus. A scene hosts them by name (docs/shop.md).
void RegisterShopPanels();

// What a scene with a shop needs: the premium shop window and the reward presenter that its purchases show on.
void AddShopHost(Node& sceneRoot);

inline constexpr const char* kPremiumShopTemplate = "Shop/PremiumShop";
inline constexpr const char* kRewardPresenterTemplate = "Shop/RewardPresenter";
inline constexpr const char* kGiftBoxUnlockTemplate = "Shop/GiftBoxUnlock";
inline constexpr const char* kDailyBonusTemplate = "Shop/DailyBonus";

} // namespace gm
