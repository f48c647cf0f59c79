#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "gameplay/config/premium_shop_config.h"

namespace gm {

class Label;
class Picture;

// One line of what an offer holds: a number beside its icon, hidden when there is none.
class PremiumShop_Offer_RewardValue : public Component {
public:
    Ref<Label> txtValue;

    void Show() { node().SetActive(true); }
    void Hide() { node().SetActive(false); }
    void ReInit(int value);
};

// The cards of an offer, with the card of their car.
class PremiumShop_Offer_CardRewardValue : public PremiumShop_Offer_RewardValue {
public:
    Ref<Picture> cardIco;

    void ReInit(int value, int carId);
};

// Everything an offer can hold, as the offer tiles and the info panel show it.
struct OfferRewardWidgets {
    Ref<PremiumShop_Offer_RewardValue> rewardRuby, rewardAlloy, rewardChems, rewardElectronics, rewardEnergycell,
        rewardKeySilver, rewardKeyGolden;
    Ref<PremiumShop_Offer_CardRewardValue> rewardCard; // may be absent
    std::vector<Ref<Node>> equipment;                  // the pieces of the equipment pack, shown for that pack only

    // Shows the offer's resources, keys, cards and pieces; a widget of a kind the offer lacks hides.
    void Fill(const PremiumShopConfig::SpecOffer& offer) const;
};

} // namespace gm
