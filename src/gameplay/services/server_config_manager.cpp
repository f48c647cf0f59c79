/*
 * Downloads a JSON document of special offers and writes it into the premium shop's save data.
 * LoadJson ends in one of two callbacks: success converts the offers and then the events, failure
 * rebuilds the events from the local configuration. Each entry is read on its own and reports a
 * bad field by throwing SpecOfferFieldError, which the loop around it logs before going on to the
 * next.
 */
#include "gameplay/services/server_config_manager.h"

#include "engine/net/http_request.h"
#include "engine/scene/find.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/config/spec_offers_events_to_show_config.h"
#include "gameplay/game/game.h"
#include "gameplay/game/persistent_instance.h"
#include "gameplay/save/progress_premium_shop.h"
#include "gameplay/services/spec_offer_fields.h"
#include "gameplay/shop/map_premium_shop.h"
#include "platform/service_settings.h"

namespace gm {
namespace {

using EventCached = Progress::PremiumShop::SpecOfferEventCached;

void LogBadEntry(const std::string& failure) {
    Log::Warning("Ver: {} {}", GameConstants::instance().version, failure);
}

// An offer's fields are all taken or none is: a refused one leaves the cached offer as it was.
void ReadOffer(const Json& entry) {
    if (entry.What != Json::Kind::Object)
        throw SpecOfferFieldError("an offer is not an object");
    const ShopItemType type = ShopItemTypeOf(entry.Find("typeSku"));
    // The name `none` is valid and is skipped without a log line; an unknown name has already
    // thrown in ShopItemTypeOf.
    if (type == ShopItemType::none)
        return;
    Progress::PremiumShop::SpecOfferCached& cached = *Progress::premShop().GetSpecOfferCached(type);
    try {
        // The fields are read into a copy, which is stored only after the last of them. If
        // timeHourToHide is refused, the isPopular and salePercent already read are lost with the
        // copy.
        Progress::PremiumShop::SpecOfferCached read = cached;
        // Only a value that rounds to 1 marks the offer as popular; 0, 2 or a missing field clears
        // the mark.
        read.isPopular = WholeNumberOf(entry, "isPopular") == 1;
        read.salePercent = FloatOf(entry, "salePercent");
        read.savedPercent = FloatOf(entry, "savePercent");
        read.hourToHide = WholeNumberOf(entry, "timeHourToHide");
        read.hourToNextCanShow = WholeNumberOf(entry, "timeHourToNextCanShow");
        cached = read;
    } catch (const SpecOfferFieldError& failure) {
        // Thrown again with the offer's name in front, since the field's own message does not say
        // which offer it belongs to.
        throw SpecOfferFieldError(fmt::format("the offer {}: {}", EnumName(type), failure.what()));
    }
}

// Gives back a complete event or throws, so a half-read one never reaches the saved list. A
// missing target reads as 0, but a missing type or offer list refuses the event.
EventCached ReadEvent(const Json& entry) {
    const Json* type = entry.Find("type");
    if (!type || type->What != Json::Kind::Text)
        throw SpecOfferFieldError("an event has no type");
    EventCached event{.type = EnumIgnoringCase<EventCached::TypeSpecOfferEvent>(type->Text, "type")};
    try {
        event.targetVal = WholeNumberOf(entry, "target");
        event.specOffers = OfferListOf(entry.Find("specOffers"));
    } catch (const SpecOfferFieldError& failure) {
        throw SpecOfferFieldError(fmt::format("the {} event: {}", EnumName(event.type), failure.what()));
    }
    return event;
}

// The shop window of the map or the garage shows the offers anew.
void ReInitShownOffers() {
    const Game::Scenes scene = Game::currentGameScene;
    if (scene != Game::Scenes::Map && scene != Game::Scenes::Garage)
        return;
    const Ref<Map_PremiumShop> shop = Map_PremiumShop::Instance();
    if (shop && shop->specialOffersManager)
        shop->specialOffersManager->ReInit();
}

} // namespace

ServerConfigManager& ServerConfigManager::Instance() {
    return PersistentInstance<ServerConfigManager>("_serverConfigManager");
}

std::string ServerConfigManager::AddressOf(const std::string& path) {
    std::string host(Trim(ServiceSettings::Current().ConfigHost));
    // Paths begin with a slash, so those at the end of the host are dropped to avoid a double one.
    while (host.ends_with('/'))
        host.pop_back();
    return host.empty() ? "" : host + path;
}

void ServerConfigManager::TryLoadJSON_PremiumShopSpecOffers() {
    StartRoutine(LoadJson(Bind(this, &ServerConfigManager::OnCompleateLoadJSON_PremiumShop),
                          Bind(this, &ServerConfigManager::OnFailLoadJSON_PremiumShop),
                          AddressOf(URL_CONFIG_PREMIUM_SHOP)));
}

// The address is taken by value because the routine outlives the call: a reference to the caller's
// temporary would dangle after the first wait.
Routine ServerConfigManager::LoadJson(Action<const Json&> onCompleateLoad, Action<> onFailLoad,
                                      std::string urlToServerJSON) {
    // Without a server there is nothing to wait for; a missing file is not an empty one.
    if (urlToServerJSON.empty()) {
        // Waits one frame so that the failure callback does not run inside the call that started
        // the routine.
        co_await NextFrame();
        onFailLoad();
        co_return;
    }
    HttpRequest request(urlToServerJSON, {.TimeoutSeconds = kTimeoutSeconds, .MaxBytes = kMostBytes});
    co_await request.Finished();
    // A failed request becomes an empty result, so one test below covers a network failure, broken
    // JSON and a document that is not an object.
    const ParsedJson parsed = request.Succeeded() ? ParseJson(request.Text()) : ParsedJson{};
    if (parsed.Value && parsed.Value->What == Json::Kind::Object)
        onCompleateLoad(*parsed.Value);
    else
        onFailLoad();
}

void ServerConfigManager::OnCompleateLoadJSON_PremiumShop(const Json& document) {
    ConvertJSON_ToSpecOffersData(document);
    ConvertJSON_ToSpecOffersEventsData(document);
}

void ServerConfigManager::ConvertJSON_ToSpecOffersData(const Json& document) {
    const Json* offers = document.Find("special_offer");
    if (offers && offers->What == Json::Kind::List) {
        for (const Json& entry : offers->Items) {
            // The try stands inside the loop, so one bad offer does not stop those after it.
            try {
                ReadOffer(entry);
            } catch (const SpecOfferFieldError& failure) {
                LogBadEntry(failure.what());
            }
        }
    }
    Log::Info("OnCompleateLoadJSON_PremiumShop");
    ReInitShownOffers();
}

void ServerConfigManager::ConvertJSON_ToSpecOffersEventsData(const Json& document) {
    auto& events = Progress::premShop().specOfferEventsCacheds;
    // Cleared before the list is looked for: a document that loads without "special_offer_events"
    // leaves no events, and the local configuration is not used in that case.
    events.clear();
    const Json* list = document.Find("special_offer_events");
    if (!list || list->What != Json::Kind::List)
        return;
    for (const Json& entry : list->Items) {
        try {
            events.push_back(ReadEvent(entry));
        } catch (const SpecOfferFieldError& failure) {
            LogBadEntry(failure.what());
        }
    }
}

void ServerConfigManager::OnFailLoadJSON_PremiumShop() {
    Log::Info("OnFailLoadJSON_PremiumShop");
    const SpecOffersEventsToShowConfig& config = SpecOffersEventsToShowConfig::instance();
    auto& events = Progress::premShop().specOfferEventsCacheds;
    // The local events replace the cached ones; without this, every failed load would add them
    // again.
    events.clear();
    for (const auto& stars : config.starsEvents)
        events.push_back({EventCached::TypeSpecOfferEvent::Stars, stars.countStars, stars.specOffers});
    for (const auto& fails : config.failLevelsEvents)
        events.push_back({EventCached::TypeSpecOfferEvent::FailLevels, fails.countFailLevels, fails.specOffers});
}

} // namespace gm
