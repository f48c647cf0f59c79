#pragma once

#include "engine/scene/component.h"
#include "gameplay/config/shop_item_type.h"

namespace gm {

class Picture;

// An offer's picture. Most draw the same for every offer of their kind; the car packs show their own car.
class Map_UI_SpecOffer_Small : public Component {
public:
    virtual void ReInit(ShopItemType /*type*/) {}
};

// The upgrade card of the pack's car.
class Map_UI_SpecOffer_Small_CarPack : public Map_UI_SpecOffer_Small {
public:
    Ref<Picture> cardIco;

    void ReInit(ShopItemType type) override;
};

// The offer picture of the pack's premium car.
class Map_UI_SpecOffer_Small_PremiumCarPack : public Map_UI_SpecOffer_Small {
public:
    Ref<Picture> carIco;

    void ReInit(ShopItemType type) override;
};

} // namespace gm
