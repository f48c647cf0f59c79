#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "gameplay/config/premium_shop_config.h"
#include "gameplay/shop/offers/special_offer_tile.h"

namespace gm {

class PanelNewSpecOffer;

// The column of special-offer tiles at the start of the premium shop, and the pop-up of a new offer.
class Map_PremiumShop_SpecialOffers_Manager : public Component {
public:
    using OnType = Map_PremiumShop_SpecialOffer::OnType;

    Ref<Node> headerGO;
    Ref<Node> placeHolderSpecOffers;
    Ref<PanelNewSpecOffer> pnlNewSpecOffer;
    std::string TileTemplate = "Shop/offer_tile";
    std::string VipTileTemplate = "Shop/offer_tile_vip";
    std::string SeparatorTemplate = "Shop/offer_separator";

    void Init(OnType onPremiumBuy, OnType onInfo);
    // Rebuilds the column at the end of this frame; asking again meanwhile rebuilds once.
    void ReInit();
    std::vector<PremiumShopConfig::SpecialOfferAndVisualData> GetSpecOffersInPremShopVisualized() const;
    bool TryShowNewSpecOffers();
    void ShowNewSpecOffer(ShopItemType type);
    void OnSpecOfferTimeIsUp(ShopItemType type);
    void OnBuyPress(ShopItemType type);
    // Hands the offer taken to the shop window, for what follows every grant.
    void OnPremiumBuy_Offer(ShopItemType type);
    void OnChengeLanguage();
    RefList<Map_PremiumShop_SpecialOffer> Tiles() const;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnLateFrame() override;
    void Rebuild();

    OnType _onPremiumBuy, _onInfo;
    bool _rebuildDue = false;
};

} // namespace gm
