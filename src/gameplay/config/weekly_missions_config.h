#pragma once

#include <string>
#include <vector>

#include "engine/core/record.h"
#include "gameplay/shop/weekly_missions_manager.h"

namespace gm {

// The weekly missions and what they pay.
struct WeeklyMissionsConfig {
    struct Mission {
        std::string Description = "Mission Description";
        int ID = 0;
        WeeklyMissions_Manager::Type Type = WeeklyMissions_Manager::Type::none;
        WeeklyMissions_Manager::Complexity Complexity = WeeklyMissions_Manager::Complexity::none;
        int Target = 0;
        int RewardPoints = 0;

        GM_MEMBERS(Description, ID, Type, Complexity, Target, RewardPoints);
    };

    struct Reward {
        int PointsToReward = 0;
        WeeklyMissions_Manager::Reward Type = WeeklyMissions_Manager::Reward::none;
        int RewardID = 0; // the car or item
        int RewardCount = 0;

        GM_MEMBERS(PointsToReward, Type, RewardID, RewardCount);
    };

    struct TimeToReload {
        WeeklyMissions_Manager::Complexity Complexity = WeeklyMissions_Manager::Complexity::none;
        int Hours = 1;

        GM_MEMBERS(Complexity, Hours);
    };

    int WeeklyMission_Points = 0; // needed for the week-end reward
    std::vector<Reward> RewardsLine;
    std::vector<Reward> LastRewardsLine; // the week-end rewards, one a week; the last one repeats
    std::vector<Mission> Missions;
    std::vector<TimeToReload> TimesToReload;

    GM_MEMBERS(WeeklyMission_Points, RewardsLine, LastRewardsLine, Missions, TimesToReload);

    static WeeklyMissionsConfig& instance();

    // An unknown id gives the first mission.
    const Mission& GetMissionByID(int id) const;
    // In hours.
    int GetTimeByComplexity(WeeklyMissions_Manager::Complexity complexity) const;

private:
    static constexpr const char* ISNSettingsAssetName = "WeeklyMissions_Config";
};

} // namespace gm
