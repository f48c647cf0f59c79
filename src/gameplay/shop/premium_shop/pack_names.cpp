/*
 * Builds a pack's display name from its offer's kind, putting the car's localized name into the
 * text for the two car packs.
 */
#include "gameplay/shop/premium_shop/pack_names.h"

#include "engine/text/localization.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/config/premium_shop_config.h"

namespace gm {

namespace {

// Only the first star is replaced: "PACK *" left as it is by Localize, with the name "Fox", gives
// "PACK Fox". A text without a star comes back unchanged.
std::string WithName(const char* key, const std::string& name) {
    std::string text = Localize(key);
    if (auto star = text.find('*'); star != std::string::npos)
        text.replace(star, 1, name);
    return text;
}

} // namespace

std::string PackNames::CarName(int carId) {
    const auto* car = carId >= 0 ? CarsData::Instance().GetCarData(carId) : nullptr;
    return car ? Localize(car->Name) : "";
}

std::string PackNames::GetLocalizedPackNameByType(ShopItemType type) {
    using Kind = PremiumShopConfig::SpecOffer::Type;
    const auto* offer = PremiumShopConfig::instance().GetSpecialOffer_TypeSKU(type);
    if (!offer)
        return "";
    // The two car packs keep their car in different fields, cardCarId and carId.
    switch (offer->specOfferType) {
    case Kind::CarPack: return WithName("PACK *", CarName(offer->cardCarId));
    case Kind::PremiumCarPack: return WithName("PREMIUM PACK *", CarName(offer->carId));
    case Kind::RoadRepair: return "";
    default: return Localize(offer->packCaptionNameKey);
    }
}

} // namespace gm
