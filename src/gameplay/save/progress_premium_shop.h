#pragma once

#include <functional>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/record.h"
#include "gameplay/config/shop_item_type.h"
#include "gameplay/save/progress.h"
#include "gameplay/save/stable_list.h"

namespace gm {

// The shop's state: what is on sale for rubies, what was bought, and the special offers on show.
struct Progress::PremiumShop {
    // Something on sale for rubies until the next draw.
    struct CommonItem {
        int ID = 0; // position in the shop configuration's list
        bool Buyed = false;

        GM_MEMBERS(ID, Buyed);
    };

    // An offer's timing and look, from the shop configuration or the remote offers file.
    struct SpecOfferCached {
        ShopItemType type = ShopItemType::none;
        bool isPopular = false;
        float salePercent = 0;
        float savedPercent = 0;
        int hourToHide = 0;
        int hourToNextCanShow = 0; // counted from when it is hidden

        GM_MEMBERS(type, isPopular, salePercent, savedPercent, hourToHide, hourToNextCanShow);
    };

    // Offers that fall due at a number of stars or of lost levels.
    struct SpecOfferEventCached {
        GM_NESTED_ENUM(TypeSpecOfferEvent, Stars, FailLevels);

        TypeSpecOfferEvent type = TypeSpecOfferEvent::Stars;
        int targetVal = 0;
        std::vector<ShopItemType> specOffers;

        GM_MEMBERS(type, targetVal, specOffers);
    };

    // An offer on show. It stays listed after it is turned off, until it may be shown again.
    struct ItemVisual_SpecOffer {
        ShopItemType type = ShopItemType::none;
        DateTime dateTimeTurnOff;
        DateTime dateTimeToCanNextShow;
        bool isBuyed = false;
        bool isShowedAsNewSpecOffer = true;

        GM_MEMBERS(type, dateTimeTurnOff, dateTimeToCanNextShow, isBuyed, isShowedAsNewSpecOffer);

        ItemVisual_SpecOffer() = default;
        // An offer whose time starts now.
        explicit ItemVisual_SpecOffer(ShopItemType offer);
    };

    DateTime StartTime; // of the last draw of common items
    bool VideoResources_Buyed = false;
    bool VideoRuby_Buyed = false;
    StableList<CommonItem> Resources_CommonItems;
    StableList<CommonItem> Cards_CommonItems;
    std::vector<ShopItemType> buyedSkus;
    StableList<SpecOfferCached> specOfferCacheds;
    StableList<SpecOfferEventCached> specOfferEventsCacheds;
    StableList<ItemVisual_SpecOffer> _itemVisual_SpecOffers;
    int specOffer_smallIcon_lastIndex = -1;

    GM_MEMBERS(StartTime, VideoResources_Buyed, VideoRuby_Buyed, Resources_CommonItems, Cards_CommonItems, buyedSkus,
               specOfferCacheds, specOfferEventsCacheds, _itemVisual_SpecOffers, specOffer_smallIcon_lastIndex);

    // Made from the shop configuration on first use.
    SpecOfferCached* GetSpecOfferCached(ShopItemType type);

    // The offers on show, after dropping those that are over or no longer apply.
    StableList<ItemVisual_SpecOffer>& GetProgressSpecOffers();
    void TryRemoveProgressSpecOfferIfTimeUp();
    void TryRemoveProgressSpecOfferIfCanShow();
    bool TryAddProgressSpecOffer(ShopItemType type,
                                 const std::function<void(ShopItemType)>& onAddedSpecialOffer = nullptr);
    bool IsCanAddSpecOfferByType(ShopItemType type);
    // False for an offer of a car that the player owns.
    bool IsCanShowSpecOfferByType(ShopItemType type) const;
    ItemVisual_SpecOffer* GetItemVisual_SpecOfferByType(ShopItemType type) const;
    void RemoveProgressSpecOfferByType(ShopItemType type);
    bool IsBuyedBySku(ShopItemType type) const;

    bool IsCommonNeedReload() const;
    // Draws new common items when they are due.
    void CheckCommonItems_Timer();
    CommonItem* GetResources_CommonByID(int id) { return Resources_CommonItems.Find(&CommonItem::ID, id); }
    CommonItem* GetCard_CommonByID(int id) { return Cards_CommonItems.Find(&CommonItem::ID, id); }
};

} // namespace gm
