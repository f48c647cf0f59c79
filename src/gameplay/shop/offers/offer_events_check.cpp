/*
 * Filters the saved offer events in two passes, offers first and events second, so that an event
 * emptied by the first pass is caught by the second.
 */
#include "gameplay/shop/offers/offer_events_check.h"

#include "engine/core/log.h"
#include "gameplay/config/premium_shop_config.h"
#include "gameplay/save/progress_premium_shop.h"

namespace gm {

void DropUnsoundOfferEvents() {
    using Event = Progress::PremiumShop::SpecOfferEventCached;
    const auto& config = PremiumShopConfig::instance();
    auto& events = Progress::premShop().specOfferEventsCacheds;
    for (Event& event : events)
        std::erase_if(event.specOffers, [&](ShopItemType offer) { return !config.GetSpecialOffer_TypeSKU(offer); });
    events.RemoveIf([](const Event& event) {
        // A target of 3 with no offers left fails, and so does a target of 0 with offers.
        const bool isSound = event.targetVal >= 1 && !event.specOffers.empty();
        if (!isSound)
            Log::Warning("An offer event with target {} is left out", event.targetVal);
        return !isSound;
    });
}

} // namespace gm
