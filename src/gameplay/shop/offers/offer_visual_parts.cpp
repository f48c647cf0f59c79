/*
 * Puts an offer's pack name and its car's sprites into the offer pictures, looked up anew at each
 * ReInit; an absent widget is passed over.
 */
#include "gameplay/shop/offers/offer_visual_parts.h"

#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/shop/premium_shop/pack_names.h"

namespace gm {

void Map_PremiumShop_SpecialOffer_OfferTemplate::ReInit(ShopItemType type) {
    if (txtCaptionOfferName)
        txtCaptionOfferName->SetText(PackNames::GetLocalizedPackNameByType(type));
}

void OfferCardUpg::ReInit(int carId) {
    if (const CarsData::Car* car = CarsData::Instance().GetCarData(carId); car && imgCard)
        imgCard->SetSprite(car->CardUpgIco);
}

void OfferPremiumCarPack::ReInit(int carId) {
    const CarsData::Car* car = CarsData::Instance().GetCarData(carId);
    // An unknown car leaves both pictures as they were.
    if (car == nullptr)
        return;
    if (imgCar)
        imgCar->SetSprite(car->specOfferCarIco);
    if (imgCard)
        imgCard->SetSprite(car->CardUpgIco);
}

} // namespace gm
