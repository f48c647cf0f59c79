#pragma once

#include <string>
#include <vector>

#include "engine/core/record.h"
#include "gameplay/config/daily_bonus_config.h"

namespace gm {

// The cinema's line of rewards, and the films it can show again.
struct CinemaConfig {
    // Saved by name.
    GM_NESTED_ENUM(CinematicNameType, none = -1, ALIEN_INVASION, CIVILS_TRANSFORMATION, CARS_KIDNAPPING, BOSS_1_INTRO,
                   BOSS_1_DEFEAT, GATOR_RESCUE, ROCKET_DESTRUCTION, BOSS_2_INTRO, BOSS_3_INTRO);

    struct Panel {
        struct Reward {
            RewardKind Type = RewardKind::Ruby;
            int RewardCount = 0;
            int RewardID = -1; // the car

            GM_MEMBERS(Type, RewardCount, RewardID);
        };

        int MinutesToUnlock = 5;     // after the previous panel was taken
        std::vector<Reward> Rewards; // one is drawn

        GM_MEMBERS(MinutesToUnlock, Rewards);
    };

    struct Cinematic {
        CinematicNameType type = CinematicNameType::none;
        std::string caption;
        std::string sceneName;
        std::string ico;

        GM_MEMBERS(type, caption, sceneName, ico);
    };

    int HoursToResetPanels = 6;
    std::vector<Panel> Panels;
    std::vector<Cinematic> cinematics;

    GM_MEMBERS(HoursToResetPanels, Panels, cinematics);

    static CinemaConfig& instance();

    int GetRandomRewardIndex_byPanel(int panelIndex) const;
    const Cinematic* GetCinematicByType(CinematicNameType cinematicNameType) const;

private:
    static constexpr const char* ISNSettingsAssetName = "Cinema_Config";
};

} // namespace gm
