#pragma once

#include "engine/scene/node.h"

// The pieces that the shop's templates are made of.
namespace gm::shop_panels {

void RegisterOfferTiles();
void RegisterRewardModels();
void BuildPremiumShop(Node& root);
void BuildRewardPresenter(Node& root);
void BuildGiftBoxUnlock(Node& root);
void BuildDailyBonus(Node& root);

} // namespace gm::shop_panels
