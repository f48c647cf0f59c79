#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "gameplay/config/shop_item_type.h"

namespace gm {

class Map_PremiumShop;
class ScrollView;

// The shop's one horizontal page: where it stands from 0 (the offers) to 1 (the cars), and the glide to a place.
class PremiumShopScrollSystem : public Component {
public:
    Ref<ScrollView> Page;

    void Init(Ref<Map_PremiumShop> map_PremiumShop) { _shop = map_PremiumShop; }
    // Clamped to 0..1; a glide moves 0.03 of the page a frame.
    void ScrollTo(float position, bool glide);
    // Brings that offer's tile to the start of the page, once the offers column is built; nothing without one.
    void ScrollToSpecOfferByType(ShopItemType typeSpecOffer);
    bool IsGliding() const { return _scrolling.IsRunning(); }

private:
    Routine Glide(float position);
    Routine ScrollToOffer(ShopItemType typeSpecOffer);

    Ref<Map_PremiumShop> _shop;
    RoutineHandle _scrolling;
};

} // namespace gm
