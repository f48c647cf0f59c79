#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/storage/json.h"

namespace gm {

// Fetches the special offers from the maker's configuration server. When it cannot, the offer events come from the
// shop's own configuration and the offers keep what they had.
class ServerConfigManager : public Component {
public:
    static constexpr const char* URL_CONFIG_PREMIUM_SHOP = "/admin/project/getconfig/15/176/setting.json";
    static constexpr float kTimeoutSeconds = 10;
    static constexpr size_t kMostBytes = 1 << 20;

    static ServerConfigManager& Instance();

    // The address of a file on that server; empty while no server is set.
    static std::string AddressOf(const std::string& path);
    void TryLoadJSON_PremiumShopSpecOffers();

    // A text GET, then a JSON object, in a later frame; `onFailLoad` for anything else.
    Routine LoadJson(Action<const Json&> onCompleateLoad, Action<> onFailLoad, std::string urlToServerJSON);

    void OnCompleateLoadJSON_PremiumShop(const Json& document);
    void OnFailLoadJSON_PremiumShop();

    static void ConvertJSON_ToSpecOffersData(const Json& document);
    static void ConvertJSON_ToSpecOffersEventsData(const Json& document);
};

} // namespace gm
