#pragma once

#include <vector>

#include "engine/core/record.h"
#include "gameplay/config/shop_item_type.h"

namespace gm {

// The events that bring offers forward while the remote offers file cannot be had.
struct SpecOffersEventsToShowConfig {
    struct StarsEvent {
        int countStars = 0;
        std::vector<ShopItemType> specOffers;

        GM_MEMBERS(countStars, specOffers);
    };

    struct FailLevelsEvent {
        int countFailLevels = 0;
        std::vector<ShopItemType> specOffers;

        GM_MEMBERS(countFailLevels, specOffers);
    };

    std::vector<StarsEvent> starsEvents;
    std::vector<FailLevelsEvent> failLevelsEvents;

    GM_MEMBERS(starsEvents, failLevelsEvents);

    static SpecOffersEventsToShowConfig& instance();

private:
    static constexpr const char* ISNSettingsAssetName = "SpecOffersEventsToShow_Config";
};

} // namespace gm
