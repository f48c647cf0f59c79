/*
 * Keeps the timed special offers and the periodic draw of common items. An offer gets two
 * deadlines when it is built, from timing cached per type, and stays listed until the second one
 * passes, which blocks a repeat before then. GetProgressSpecOffers prunes the list before handing
 * it out, and TryAddProgressSpecOffer puts offers other than VIP through the eligibility checks
 * first. CheckCommonItems_Timer replaces both lists of common items together and restarts their
 * period.
 */
#include "gameplay/save/progress_premium_shop.h"

#include <algorithm>

#include "gameplay/config/game_constants.h"
#include "gameplay/config/premium_shop_config.h"
#include "gameplay/game/game.h"
#include "gameplay/game/game_funcs.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/shop/shop_catalog.h"

namespace gm {
namespace {

using Shop = Progress::PremiumShop;

constexpr int kCommonItemsOnSale = 4;

bool MayBeShownAgain(const Shop::ItemVisual_SpecOffer& offer) {
    return GameFuncs::IsTimeUp(offer.dateTimeToCanNextShow - Game::timeNow());
}

// Buyed stays at its default of false, so an ID drawn twice in a row counts as not bought again.
void PutOnSale(StableList<Shop::CommonItem>& items, const std::vector<int>& ids) {
    items.clear();
    for (const int id : ids)
        items.push_back({.ID = id});
}

} // namespace

Shop::ItemVisual_SpecOffer::ItemVisual_SpecOffer(ShopItemType offer) : type(offer) {
    const SpecOfferCached& timing = *premShop().GetSpecOfferCached(offer);
    // A running VIP is timed from its purchase, so building its entry again does not extend it.
    const bool isRunningVip = offer == ShopItemType::VIP && game().VIP_Active;
    dateTimeTurnOff = (isRunningVip ? game().VIP_BuyTime : gm::Game::timeNow()).AddHours(timing.hourToHide);
    // The second wait starts where the first ends: with 24 hours to hide and 48 to the next show,
    // the offer may return 72 hours after its start.
    dateTimeToCanNextShow = dateTimeTurnOff.AddHours(timing.hourToNextCanShow);
}

Shop::SpecOfferCached* Shop::GetSpecOfferCached(ShopItemType type) {
    if (SpecOfferCached* cached = specOfferCacheds.Find(&SpecOfferCached::type, type))
        return cached;

    // Later calls find this entry and no longer read the configuration. If neither lookup knows
    // the type, the hours stay 0 and an offer built from them turns off the moment it starts.
    SpecOfferCached& cached = specOfferCacheds.push_back({.type = type});
    if (const auto* offer = PremiumShopConfig::instance().GetSpecialOffer_TypeSKU(type)) {
        cached.hourToHide = offer->hourToHide;
        cached.hourToNextCanShow = offer->hourToNextCanShow;
    }
    if (const auto* look = PremiumShopConfig::instance().GetSpecialOfferAndVisualDataByType(type)) {
        cached.isPopular = look->isPopular;
        cached.salePercent = look->salePercent;
        cached.savedPercent = look->savedPercent;
    }
    return &cached;
}

StableList<Shop::ItemVisual_SpecOffer>& Shop::GetProgressSpecOffers() {
    TryRemoveProgressSpecOfferIfTimeUp();
    TryRemoveProgressSpecOfferIfCanShow();
    return _itemVisual_SpecOffers;
}

void Shop::TryRemoveProgressSpecOfferIfTimeUp() {
    _itemVisual_SpecOffers.RemoveIf(MayBeShownAgain);
}

void Shop::TryRemoveProgressSpecOfferIfCanShow() {
    _itemVisual_SpecOffers.RemoveIf(
        [this](const ItemVisual_SpecOffer& offer) { return !IsCanShowSpecOfferByType(offer.type); });
}

bool Shop::TryAddProgressSpecOffer(ShopItemType type, const std::function<void(ShopItemType)>& onAddedSpecialOffer) {
    premShop().TryRemoveProgressSpecOfferIfTimeUp();
    if (type == ShopItemType::VIP) {
        _itemVisual_SpecOffers.push_back(ItemVisual_SpecOffer(type));
        return true;
    }
    if (!IsCanAddSpecOfferByType(type))
        return false;

    // A new entry starts out marked as already shown as new. Clearing the mark here applies to
    // ordinary offers; VIP returned above with it still set.
    _itemVisual_SpecOffers.push_back(ItemVisual_SpecOffer(type)).isShowedAsNewSpecOffer = false;
    if (onAddedSpecialOffer)
        onAddedSpecialOffer(type);
    return true;
}

// Not a pure query: before answering true it removes the type's old entry, so that adding the
// offer does not list it twice.
bool Shop::IsCanAddSpecOfferByType(ShopItemType type) {
    if (type == ShopItemType::VIP)
        return false;
    if (ShopCatalog::IsNonConsumable(type) && IsBuyedBySku(type))
        return false;
    if (game().Stars < GameConstants::instance().needStarsToCanShowSpecOffers)
        return false;
    if (!IsCanShowSpecOfferByType(type))
        return false;

    const ItemVisual_SpecOffer* shown = GetItemVisual_SpecOfferByType(type);
    if (shown && !MayBeShownAgain(*shown))
        return false;
    RemoveProgressSpecOfferByType(type);
    return true;
}

bool Shop::IsCanShowSpecOfferByType(ShopItemType type) const {
    // The remote offers file, or a save, may name an offer that this version has nothing to show for.
    const auto* offer = PremiumShopConfig::instance().GetSpecialOffer_TypeSKU(type);
    // A negative carId means the offer holds no car, so ownership is not asked.
    return offer && (offer->carId < 0 || !cars().IsOwned(offer->carId));
}

// Searches the list of premShop(), not of this object, which is how a const method can return a
// pointer that may be written through.
Shop::ItemVisual_SpecOffer* Shop::GetItemVisual_SpecOfferByType(ShopItemType type) const {
    return premShop()._itemVisual_SpecOffers.Find(&ItemVisual_SpecOffer::type, type);
}

void Shop::RemoveProgressSpecOfferByType(ShopItemType type) {
    _itemVisual_SpecOffers.Remove(GetItemVisual_SpecOfferByType(type));
}

bool Shop::IsBuyedBySku(ShopItemType type) const {
    return std::ranges::count(buyedSkus, type) > 0;
}

bool Shop::IsCommonNeedReload() const {
    return gm::Game::timeNow() >= StartTime.AddHours(PremiumShopConfig::instance().HoursToResetCommons);
}

void Shop::CheckCommonItems_Timer() {
    // At start-up the clock is set a little late, and runs from the year 1 until then. A draw before would be dated
    // then and drawn again at the first opening: it waits for the clock, which asks again once it is set.
    if (!gm::Game::IsClockSet())
        return;
    // An empty resource list forces a draw even within the period, as in a save that has had none
    // yet.
    if (!IsCommonNeedReload() && !Resources_CommonItems.empty())
        return;
    VideoResources_Buyed = false;
    VideoRuby_Buyed = false;
    // The period restarts from now, not from when it fell due: after an absence of several periods
    // there is one draw, not several.
    StartTime = gm::Game::timeNow();
    PutOnSale(Resources_CommonItems, PremiumShopConfig::instance().GetNewResources_Common(kCommonItemsOnSale));
    PutOnSale(Cards_CommonItems, PremiumShopConfig::instance().GetNewCards_Common(kCommonItemsOnSale));
}

} // namespace gm
