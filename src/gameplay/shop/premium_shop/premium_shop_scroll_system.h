#pragma once

#include <optional>

#include "gameplay/config/shop_item_type.h"
#include "gameplay/game/widgets/scroll_system.h"

namespace gm {

class GridLayout;
class Map_PremiumShop;

// The shop's one horizontal page, from 0 (the offers) to 1 (the cars), and the glide to an offer's tile on it.
class PremiumShopScrollSystem : public ScrollSystem {
public:
    Ref<GridLayout> gridLayoutGroup_SpecOffrers; // the offer tiles, one a cell

    void Init(Ref<Map_PremiumShop> map_PremiumShop) { _shop = map_PremiumShop; }
    // Glides the page by as many cells of the offers grid as offers stand before the first of that kind, so its tile
    // comes where the first one stands at the page's start; nothing when none is on show.
    void ScrollToSpecOfferByType(ShopItemType typeSpecOffer);
    // That offer's place on the page, from 0 to 1; none when it is not on show or the page cannot move.
    std::optional<float> SpecOfferPosition(ShopItemType typeSpecOffer) const;

private:
    Routine ScrollToOffer(ShopItemType typeSpecOffer);

    Ref<Map_PremiumShop> _shop;
};

} // namespace gm
