/*
 * Gives the small car-pack pictures the sprite of their own car, going from the offer type to its
 * configured cardCarId and from that to the car's data.
 */
#include "gameplay/shop/offers/spec_offer_small.h"

#include "engine/ui/picture.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/config/premium_shop_config.h"

namespace gm {

namespace {

// Null for an unknown offer or car; both callers then leave the picture alone.
const CarsData::Car* PackCar(ShopItemType type) {
    const auto* offer = PremiumShopConfig::instance().GetSpecialOffer_TypeSKU(type);
    return offer ? CarsData::Instance().GetCarData(offer->cardCarId) : nullptr;
}

} // namespace

void Map_UI_SpecOffer_Small_CarPack::ReInit(ShopItemType type) {
    if (const auto* car = PackCar(type); car && cardIco)
        cardIco->SetSprite(car->CardUpgIco);
}

void Map_UI_SpecOffer_Small_PremiumCarPack::ReInit(ShopItemType type) {
    if (const auto* car = PackCar(type); car && carIco)
        carIco->SetSprite(car->specOfferCarIco);
}

} // namespace gm
