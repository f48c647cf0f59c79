#pragma once

#include "gameplay/shop/offers/offer_reward_values.h"
#include "gameplay/shop/offers/special_offer_tile.h"

namespace gm {

// An offer tile that lists what the pack holds.
class Map_PremiumShop_SpecialOffer_Resources : public Map_PremiumShop_SpecialOffer {
public:
    OfferRewardWidgets rewards;

protected:
    void ReInitContents(const PremiumShopConfig::SpecOffer& offer) override;
};

// The VIP offer: its look while VIP runs, with a second take button that extends it.
class Map_PremiumShop_SpecialOffer_VIP : public Map_PremiumShop_SpecialOffer {
public:
    Ref<Node> activeGO, inActiveGO;
    Ref<Button> btnBuy_WhenActive;

protected:
    void BindButtons() override;
    void ReInitContents(const PremiumShopConfig::SpecOffer& offer) override;
};

// The road-repair offer's tile beside the briefing: a plain tile that lists nothing, since what it grants is the road.
class Map_SpecOfferUnlockLevel : public Map_PremiumShop_SpecialOffer {};

} // namespace gm
