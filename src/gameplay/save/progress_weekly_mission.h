#pragma once

#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/record.h"
#include "gameplay/save/progress.h"
#include "gameplay/save/stable_list.h"
#include "gameplay/shop/weekly_missions_manager.h"

namespace gm {

// This week's missions, points and rewards.
struct Progress::WeeklyMission {
    struct Mission {
        int ID = 0;          // of its template
        int HoursToOpen = 0; // the wait for its successor
        DateTime StartTime;
        bool Reload = false; // that wait is running
        bool NeedReInit = false;
        WeeklyMissions_Manager::Type Type = WeeklyMissions_Manager::Type::none;
        WeeklyMissions_Manager::Complexity Complexity = WeeklyMissions_Manager::Complexity::none;
        float Current = 0;
        int Target = 0;
        bool Compleate = false;
        bool RewardTaken = false;

        GM_MEMBERS(ID, HoursToOpen, StartTime, Reload, NeedReInit, Type, Complexity, Current, Target, Compleate,
                   RewardTaken);

        void AddCurrent(float add);
    };

    // One step of the week's reward line.
    struct Reward {
        bool IsGated = false; // taken

        GM_MEMBERS(IsGated);
    };

    StableList<Mission> Missions;
    StableList<Reward> Rewards;
    DateTime TimeStart_Week;
    int PointsCurrent = 0;
    int WeekCurrent = 1;
    int MissionCurrent = 1;
    int WeekMax = 1;
    int MissionMax = 1;
    bool WeekEnd_RewardGated = false;
    int WeekEndReward_Index = 0;

    GM_MEMBERS(Missions, Rewards, TimeStart_Week, PointsCurrent, WeekCurrent, MissionCurrent, WeekMax, MissionMax,
               WeekEnd_RewardGated, WeekEndReward_Index);

    // Made on first use: the week-end reward comes after those of the line.
    Reward* GetRewardByIndex(int index);
    std::vector<Mission*> GetActiveMissionsByType(WeeklyMissions_Manager::Type type);
    // Whether a new week is due. One that ran out also ends the player's run of weeks.
    bool IsReInit_Week();
    // A `replaceIndex` of -1 appends.
    void AddMission(WeeklyMissions_Manager::Type type, WeeklyMissions_Manager::Complexity complexity, int target,
                    int id, int hoursToOpen, int replaceIndex = -1);
    void StartNewWeek();
};

} // namespace gm
