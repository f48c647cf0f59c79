#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "gameplay/config/shop_item_type.h"

namespace gm {

class GridLayout;
class Map_PremiumShop;
class ScrollView;

// The shop's one horizontal page: where it stands from 0 (the offers) to 1 (the cars), and the glide to a place.
class PremiumShopScrollSystem : public Component {
public:
    Ref<ScrollView> Page;
    Ref<GridLayout> gridLayoutGroup_SpecOffrers; // the offer tiles, one a cell

    void Init(Ref<Map_PremiumShop> map_PremiumShop) { _shop = map_PremiumShop; }
    // Clamped to 0..1; a glide moves 0.03 of the page a frame.
    void ScrollTo(float position, bool glide);
    // Glides the page by as many cells of the offers grid as offers stand before the first of that kind, so its tile
    // comes where the first one stands at the page's start; nothing when none is on show.
    void ScrollToSpecOfferByType(ShopItemType typeSpecOffer);
    // That offer's place on the page, from 0 to 1; none when it is not on show or the page cannot move.
    std::optional<float> SpecOfferPosition(ShopItemType typeSpecOffer) const;
    bool IsGliding() const { return _scrolling.IsRunning(); }

private:
    Routine Glide(float position);
    Routine ScrollToOffer(ShopItemType typeSpecOffer);

    Ref<Map_PremiumShop> _shop;
    RoutineHandle _scrolling;
};

} // namespace gm
