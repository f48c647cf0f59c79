#pragma once

#include <string>
#include <vector>

#include "engine/core/record.h"
#include "gameplay/config/daily_bonus_config.h"
#include "gameplay/config/premium_shop_config.h"

namespace gm {

// The sprite of each kind of reward.
struct IconsResources {
    struct Ico {
        RewardKind Type = RewardKind::Ruby;
        std::string Icon;

        GM_MEMBERS(Type, Icon);
    };

    std::vector<Ico> Icons;

    GM_MEMBERS(Icons);

    static IconsResources& instance();

    // A kind without an icon logs an error and gets the first one.
    const std::string& GetIco(RewardKind type) const;
    const std::string& GetIco(PremiumShopConfig::ResourcesTypes type) const;

private:
    static constexpr const char* ISNSettingsAssetName = "IconsResources_Config";
};

} // namespace gm
