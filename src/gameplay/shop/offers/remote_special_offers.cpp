/*
 * Fills the save's cached offers and its list of offer events, from a remote JSON document or from
 * the configuration. Remote offers overwrite the fields of entries the cache already has, while
 * events are cleared and built anew. Both sources keep only the offers that have configured
 * contents, and both pass their events through AddEvent, which has the last word on what enters
 * the list.
 */
#include "gameplay/shop/offers/remote_special_offers.h"

#include <sstream>

#include "engine/core/log.h"
#include "gameplay/config/premium_shop_config.h"
#include "gameplay/config/spec_offers_events_to_show_config.h"
#include "gameplay/save/progress_premium_shop.h"

namespace gm {

namespace {

using Cached = Progress::PremiumShop::SpecOfferCached;
using OfferEvent = Progress::PremiumShop::SpecOfferEventCached;

// A missing key and a value of another kind both read as 0, so an event without a target gets 0
// and AddEvent drops it.
double NumberOf(const Json& entry, std::string_view key) {
    const Json* value = entry.Find(key);
    return value && value->What == Json::Kind::Number ? value->Number : 0;
}

std::string TextOf(const Json& entry, std::string_view key) {
    const Json* value = entry.Find(key);
    return value && value->What == Json::Kind::Text ? value->Text : "";
}

// An offer the shop can fill: a member of the catalogue with contents in the configuration.
std::optional<ShopItemType> KnownOffer(std::string name) {
    // Spaces go first, so that a list written with a space after each comma still parses.
    std::erase(name, ' ');
    const auto type = ParseEnum<ShopItemType>(name);
    if (!type || !PremiumShopConfig::instance().GetSpecialOffer_TypeSKU(*type)) {
        Log::Warning("The remote offers name an offer the shop does not have: {}", name);
        return std::nullopt;
    }
    return type;
}

void AddEvent(OfferEvent event) {
    // Unknown offers are already taken out here: an event of two names with one known stays, and
    // one with none known goes.
    if (event.targetVal < 1 || event.specOffers.empty()) {
        Log::Warning("An offer event with target {} and {} offers is left out", event.targetVal,
                     event.specOffers.size());
        return;
    }
    Progress::premShop().specOfferEventsCacheds.push_back(std::move(event));
}

void ReadOffer(const Json& entry) {
    const auto type = KnownOffer(TextOf(entry, "typeSku"));
    if (!type)
        return;
    // An offer with no cached entry is skipped; none is made for it here.
    Cached* cached = Progress::premShop().GetSpecOfferCached(*type);
    if (!cached)
        return;
    // Each of these fields is written, so one the entry leaves out becomes 0 or false instead of
    // keeping its earlier value.
    cached->isPopular = NumberOf(entry, "isPopular") == 1;
    cached->salePercent = float(NumberOf(entry, "salePercent"));
    cached->savedPercent = float(NumberOf(entry, "savePercent"));
    cached->hourToHide = int(NumberOf(entry, "timeHourToHide"));
    cached->hourToNextCanShow = int(NumberOf(entry, "timeHourToNextCanShow"));
}

void ReadEvent(const Json& entry) {
    OfferEvent event;
    const auto kind = ParseEnum<OfferEvent::TypeSpecOfferEvent>(TextOf(entry, "type"));
    if (!kind)
        return;
    event.type = *kind;
    event.targetVal = int(NumberOf(entry, "target"));
    std::stringstream names(TextOf(entry, "specOffers"));
    for (std::string name; std::getline(names, name, ',');)
        if (const auto offer = KnownOffer(name))
            event.specOffers.push_back(*offer);
    AddEvent(std::move(event));
}

} // namespace

bool ApplyRemoteSpecialOffers(const Json& document) {
    const Json* offers = document.Find("special_offer");
    const Json* events = document.Find("special_offer_events");
    // Either part alone is enough. The check comes before any write, so a refused document leaves
    // the save as it was.
    if (!offers && !events)
        return false;
    if (offers)
        for (const Json& entry : offers->Items)
            ReadOffer(entry);
    // The old events go even when the document holds offers only; the list then stays empty.
    Progress::premShop().specOfferEventsCacheds.clear();
    if (events)
        for (const Json& entry : events->Items)
            ReadEvent(entry);
    return true;
}

void ApplyConfiguredOfferEvents() {
    const auto& config = SpecOffersEventsToShowConfig::instance();
    auto& events = Progress::premShop().specOfferEventsCacheds;
    events.clear();
    // An event whose offers are all filtered out reaches AddEvent with an empty list and is
    // dropped there.
    const auto keepKnown = [](const std::vector<ShopItemType>& offers) {
        std::vector<ShopItemType> known;
        for (ShopItemType offer : offers)
            if (PremiumShopConfig::instance().GetSpecialOffer_TypeSKU(offer))
                known.push_back(offer);
        return known;
    };
    for (const auto& stars : config.starsEvents)
        AddEvent({OfferEvent::TypeSpecOfferEvent::Stars, stars.countStars, keepKnown(stars.specOffers)});
    for (const auto& fails : config.failLevelsEvents)
        AddEvent({OfferEvent::TypeSpecOfferEvent::FailLevels, fails.countFailLevels, keepKnown(fails.specOffers)});
}

} // namespace gm
