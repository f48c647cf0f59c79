#pragma once

#include "engine/scene/component.h"
#include "gameplay/config/shop_item_type.h"

namespace gm {

class Label;
class Picture;

// What every offer picture of the shop's tiles carries: the pack's name above it.
class Map_PremiumShop_SpecialOffer_OfferTemplate : public Component {
public:
    Ref<Label> txtCaptionOfferName;

    // The offer's pack name, in the player's language.
    void ReInit(ShopItemType type);
};

// A card pack's picture: the upgrade card of the pack's car.
class OfferCardUpg : public Component {
public:
    Ref<Picture> imgCard;

    void ReInit(int carId);
};

// A premium car pack's picture: the car on offer and its upgrade card.
class OfferPremiumCarPack : public Component {
public:
    Ref<Picture> imgCar, imgCard;

    void ReInit(int carId);
};

} // namespace gm
