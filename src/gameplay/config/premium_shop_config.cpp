/*
 * Searches the shop's lists and draws random stock from them. The lookups by key point to the
 * first match in list order, so a duplicate further down is not reached. The video getters return
 * one random entry, while the common-goods getters return positions, which GetResource_Common and
 * GetCard_Common turn into entries. Returned pointers and references lead into the lists and last
 * only while those stay unchanged.
 */
#include "gameplay/config/premium_shop_config.h"

#include "gameplay/config/lookup.h"
#include "gameplay/save/progress_cars.h"

namespace gm {

using Shop = PremiumShopConfig;

// Grows with the car's present card level: with the default factor of 5, level 0 gives 5 * (0 + 3)
// = 15 cards and level 2 gives 25. Without a record of the car in the progress the answer is 0.
int Shop::SpecOffer::CardCarQuantity() const {
    constexpr int kCardsAtFirstLevel = 3;
    const auto* car = Progress::cars().GetCarInfo(cardCarId);
    return car ? cardsForCountUprades * (car->UpgradeCards_Level + kCardsAtFirstLevel) : 0;
}

const Shop::ResourcePremium* Shop::GetResource_Premium_TypeSKU(ShopItemType type) const {
    return FindFirst(ResourcesPremium, &ResourcePremium::TypeSku, type);
}

const Shop::ResourcePremium* Shop::GetResourceRuby_Premium_TypeSKU(ShopItemType type) const {
    return FindFirst(ResourcesRubyPremium, &ResourcePremium::TypeSku, type);
}

const Shop::CardPremium* Shop::GetCard_Premium_TypeSKU(ShopItemType type) const {
    return FindFirst(CardsPremium, &CardPremium::TypeSku, type);
}

const Shop::Car* Shop::GetCar_Premium_TypeSKU(ShopItemType type) const {
    return FindFirst(CarsPremium, &Car::TypeSku, type);
}

const Shop::Equipment* Shop::GetEquip_Premium_TypeSKU(ShopItemType type) const {
    return FindFirst(EquipmentsPremium, &Equipment::TypeSku, type);
}

const Shop::SpecOffer* Shop::GetSpecialOffer_TypeSKU(ShopItemType type) const {
    return FindFirst(SpecialOffers, &SpecOffer::TypeSku, type);
}

// Passing none finds the first offer without a discount key, since none is that field's default.
const Shop::SpecOffer* Shop::GetSpecOfferByTypeSkuDiscount(ShopItemType typeDiscount) const {
    return FindFirst(SpecialOffers, &SpecOffer::typeSkuDiscount, typeDiscount);
}

// An id of -1 matches the first offer that gives no cards, so rule it out before calling.
const Shop::SpecOffer* Shop::GetSpecOfferByReward_CardCarID(int carID) const {
    return FindFirst(SpecialOffers, &SpecOffer::cardCarId, carID);
}

const Shop::SpecOffer* Shop::GetSpecialOfferByUnlockedBlockerId(int blockerId) const {
    return FindFirst(SpecialOffers, &SpecOffer::unlockBlockedId, blockerId);
}

const Shop::SpecialOfferAndVisualData* Shop::GetSpecialOfferAndVisualDataByType(ShopItemType type) const {
    return FindFirst(specialOfferVisualInPremiumShop, &SpecialOfferAndVisualData::specOfferType, type);
}

const Shop::Equipment* Shop::GetEquip_Premium_byType_ID(Gadgets_GetInfos::Types type, int id) const {
    return FindFirstWhere(EquipmentsPremium, [&](const Equipment& item) { return item.Type == type && item.ID == id; });
}

const Shop::ResourceLocal& Shop::GetRandomResource_Video() const {
    return RandomEntry(ResourcesForVideo);
}

const Shop::ResourceLocal& Shop::GetRandomRuby_Video() const {
    return RandomEntry(RubyForVideo);
}

std::vector<int> Shop::GetNewResources_Common(int quantity) const {
    return Get_NewCommonIndexes(quantity, static_cast<int>(ResourcesCommon.size()));
}

std::vector<int> Shop::GetNewCards_Common(int quantity) const {
    return Get_NewCommonIndexes(quantity, static_cast<int>(CardsCommon.size()));
}

std::vector<int> Shop::Get_NewCommonIndexes(int quantity, int countInConfig) {
    // Bounds the loop, which could not end by itself when more is wanted than the list holds: with
    // 3 wanted out of 2, both positions turn up and the other draws are repeats. It also makes a
    // full set likely rather than certain.
    constexpr int kDraws = 100;
    std::vector<int> indexes;
    for (int draw = 0; draw < kDraws; ++draw) {
        const int index = Random().Range(0, countInConfig);
        if (std::ranges::count(indexes, index) > 0)
            continue;
        indexes.push_back(index);
        if (std::ssize(indexes) >= quantity)
            break;
    }
    return indexes;
}

} // namespace gm
