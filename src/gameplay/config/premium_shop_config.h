/*
 * Holds the shop's goods as plain records in separate lists, with two ways into them: by position
 * and by key. Common goods carry a price in rubies, while premium ones carry a ShopItemType that
 * the lookups match. A SpecOffer bundles several rewards under one such key, and a
 * SpecialOfferAndVisualData names the key of an offer to say how it is displayed. Getters by
 * position throw on a bad index, whereas lookups by key return null.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/record.h"
#include "gameplay/config/shop_item_type.h"
#include "gameplay/garage/gadgets_get_infos.h"

namespace gm {

// What the shop sells, and its special offers.
struct PremiumShopConfig {
    GM_NESTED_ENUM(ResourcesTypes, none, Ruby, Alloy, Chems, Electronics, Energycell);

    // An amount with neither price nor product key, used in the two ForVideo lists and for the
    // resources inside a SpecOffer.
    struct ResourceLocal {
        ResourcesTypes Type = ResourcesTypes::none;
        int Quantity = 0;

        GM_MEMBERS(Type, Quantity);
    };

    struct ResourceCommon {
        ResourcesTypes Type = ResourcesTypes::none;
        int Price = 0; // rubies
        int Quantity = 0;

        GM_MEMBERS(Type, Price, Quantity);
    };

    // Serves two lists, ResourcesPremium and ResourcesRubyPremium, each with its own lookup; a key
    // held in one is not found through the other.
    struct ResourcePremium {
        ShopItemType TypeSku = ShopItemType::none;
        ResourcesTypes Type = ResourcesTypes::none;
        int Quantity = 0;

        GM_MEMBERS(TypeSku, Type, Quantity);
    };

    struct CardCommon {
        int CarId = 0;
        int Price = 0; // rubies
        int Quantity = 0;

        GM_MEMBERS(CarId, Price, Quantity);
    };

    struct CardPremium {
        ShopItemType TypeSku = ShopItemType::none;
        int CarId = 0;
        int Quantity = 0;

        GM_MEMBERS(TypeSku, CarId, Quantity);
    };

    struct Car {
        ShopItemType TypeSku = ShopItemType::none;
        int ID = 0;

        GM_MEMBERS(TypeSku, ID);
    };

    // Reached either by product key or by Type and ID together, so an entry needs all three set to
    // be found both ways.
    struct Equipment {
        ShopItemType TypeSku = ShopItemType::none;
        Gadgets_GetInfos::Types Type = Gadgets_GetInfos::Types::none;
        int ID = 0;

        GM_MEMBERS(TypeSku, Type, ID);
    };

    // One offer can combine several rewards. The ids, key counts and resource list start at values
    // that give nothing, so an offer grants only what is set.
    struct SpecOffer {
        GM_NESTED_ENUM(Type, Resources, CarPack, PremiumCarPack, VIP, EquipmentsPack, RoadRepair);

        std::string packCaptionNameKey;
        std::string pathToLargeVisual;
        std::string pathToMediumVisual;
        std::string pathToSmallVisual;
        // GetSpecialOffer_TypeSKU matches this key and GetSpecOfferByTypeSkuDiscount the next one;
        // neither tries the other, so a caller holding a discount key must use the second.
        ShopItemType TypeSku = ShopItemType::none;
        ShopItemType typeSkuDiscount = ShopItemType::none; // the key of the same offer at a discount
        // This enum has no none value, so an offer left unset counts as Resources.
        Type specOfferType = Type::Resources;

        // What it gives; an id of -1 means none.
        int unlockBlockedId = -1;
        std::vector<ResourceLocal> Resources;
        int SilverKeys = 0;
        int GoldKeys = 0;
        // The car whose cards are given. It is independent of carId, so an offer can hold cards, a
        // car or both.
        int cardCarId = -1;
        // A factor, not a count: CardCarQuantity multiplies it by the car's card level plus 3.
        int cardsForCountUprades = 5;
        int carId = -1;

        int hourToHide = 0;
        int hourToNextCanShow = 0;

        GM_MEMBERS(packCaptionNameKey, pathToLargeVisual, pathToMediumVisual, pathToSmallVisual, TypeSku,
                   typeSkuDiscount, specOfferType, unlockBlockedId, Resources, SilverKeys, GoldKeys, cardCarId,
                   cardsForCountUprades, carId, hourToHide, hourToNextCanShow);

        // The cards it gives now: more as the car's card upgrades grow dearer.
        int CardCarQuantity() const;
    };

    struct SpecialOfferAndVisualData {
        GM_NESTED_ENUM(TypeVisual, Always, ByEvent);
        GM_NESTED_ENUM(Type, Medium, Large);

        bool isPopular = false;
        float salePercent = 0;
        float savedPercent = 0;
        TypeVisual typeVisual = TypeVisual::Always;
        // A product key, unlike the SpecOffer field of the same name, which holds a Type. It can
        // be passed to GetSpecialOffer_TypeSKU to reach the offer itself.
        ShopItemType specOfferType = ShopItemType::none;

        GM_MEMBERS(isPopular, salePercent, savedPercent, typeVisual, specOfferType);
    };

    std::vector<SpecialOfferAndVisualData> specialOfferVisualInPremiumShop; // in display order
    int HoursToResetCommons = 1;
    std::vector<SpecOffer> SpecialOffers;
    std::vector<ResourceLocal> ResourcesForVideo;
    // Add new entries at the end: inserting or removing one shifts those after it, and a saved
    // position 2 would then mean another item.
    std::vector<ResourceCommon> ResourcesCommon; // the save holds positions in this list
    std::vector<ResourcePremium> ResourcesPremium;
    int SilverKey = 0; // keys in the premium item, as the next
    int GoldKey = 0;
    std::vector<ResourceLocal> RubyForVideo;
    std::vector<ResourcePremium> ResourcesRubyPremium;
    // Keep the order here too, for the same reason as in ResourcesCommon.
    std::vector<CardCommon> CardsCommon; // the save holds positions in this list
    std::vector<CardPremium> CardsPremium;
    std::vector<Car> CarsPremium;
    std::vector<Equipment> EquipmentsPremium;

    GM_MEMBERS(specialOfferVisualInPremiumShop, HoursToResetCommons, SpecialOffers, ResourcesForVideo, ResourcesCommon,
               ResourcesPremium, SilverKey, GoldKey, RubyForVideo, ResourcesRubyPremium, CardsCommon, CardsPremium,
               CarsPremium, EquipmentsPremium);

    static PremiumShopConfig& instance();

    // These getters throw std::out_of_range for a position past the end. A negative one throws as
    // well, because it converts to a huge unsigned index.
    const ResourceCommon& GetResource_Common(int index) const { return ResourcesCommon.at(index); }
    const ResourcePremium& GetResource_Premium(int index) const { return ResourcesPremium.at(index); }
    const ResourcePremium& GetResourceRuby_Premium(int index) const { return ResourcesRubyPremium.at(index); }
    const CardCommon& GetCard_Common(int index) const { return CardsCommon.at(index); }
    const CardPremium& GetCard_Premium(int index) const { return CardsPremium.at(index); }
    const Car& GetCar_Premium(int index) const { return CarsPremium.at(index); }
    const Equipment& GetEquip_Premium(int index) const { return EquipmentsPremium.at(index); }

    // The first match, or null without a message.
    const ResourcePremium* GetResource_Premium_TypeSKU(ShopItemType type) const;
    const ResourcePremium* GetResourceRuby_Premium_TypeSKU(ShopItemType type) const;
    const CardPremium* GetCard_Premium_TypeSKU(ShopItemType type) const;
    const Car* GetCar_Premium_TypeSKU(ShopItemType type) const;
    const Equipment* GetEquip_Premium_TypeSKU(ShopItemType type) const;
    const Equipment* GetEquip_Premium_byType_ID(Gadgets_GetInfos::Types type, int id) const;
    const SpecOffer* GetSpecialOffer_TypeSKU(ShopItemType type) const;
    const SpecOffer* GetSpecOfferByTypeSkuDiscount(ShopItemType typeDiscount) const;
    const SpecOffer* GetSpecOfferByReward_CardCarID(int carID) const;
    const SpecOffer* GetSpecialOfferByUnlockedBlockerId(int blockerId) const;
    const SpecialOfferAndVisualData* GetSpecialOfferAndVisualDataByType(ShopItemType type) const;

    // This and the next return a reference, so they have no way to report an empty list other than
    // to throw.
    const ResourceLocal& GetRandomResource_Video() const;
    const ResourceLocal& GetRandomRuby_Video() const;
    std::vector<int> GetNewResources_Common(int quantity) const;
    std::vector<int> GetNewCards_Common(int quantity) const;
    // Distinct random positions below `countInConfig`; fewer than `quantity` when there are not enough.
    static std::vector<int> Get_NewCommonIndexes(int quantity, int countInConfig);

private:
    static constexpr const char* ISNSettingsAssetName = "PremiumShop_Config";
};

} // namespace gm
