/*
 * Holds the weekly missions' state and decides when a week gives way to the next. IsReInit_Week
 * has to be asked before StartNewWeek, which moves the start time and clears the flag that the
 * answer depends on.
 */
#include "gameplay/save/progress_weekly_mission.h"

#include <cmath>

#include "gameplay/config/weekly_missions_config.h"
#include "gameplay/game/game.h"

namespace gm {
namespace {

using Week = Progress::WeeklyMission;

constexpr int kDaysInWeek = 7;

bool HasRunOut(const Week& week) {
    return (Game::timeNow() - week.TimeStart_Week).Days() >= kDaysInWeek;
}

} // namespace

// The fraction is dropped before comparing: at a target of 3, 2.9 does not complete the mission
// and 3.0 does. Current may pass the target.
void Week::Mission::AddCurrent(float add) {
    Current += add;
    if (std::trunc(Current) >= static_cast<float>(Target))
        Compleate = true;
}

Week::Reward* Week::GetRewardByIndex(int index) {
    while (Rewards.Count() <= index)
        Rewards.push_back({});
    return &Rewards[index];
}

// Completed missions are returned too. The pointers lead into Missions, so they must not be kept
// once it is cleared.
std::vector<Week::Mission*> Week::GetActiveMissionsByType(WeeklyMissions_Manager::Type type) {
    std::vector<Mission*> found;
    for (Mission& mission : Missions) {
        if (mission.Type == type)
            found.push_back(&mission);
    }
    return found;
}

bool Week::IsReInit_Week() {
    if (!HasRunOut(*this))
        return WeekEnd_RewardGated;
    WeekCurrent = 1;
    MissionCurrent = 1;
    return true;
}

void Week::AddMission(WeeklyMissions_Manager::Type type, WeeklyMissions_Manager::Complexity complexity, int target,
                      int id, int hoursToOpen, int replaceIndex) {
    // Fields not named here take their defaults, so a replaced slot loses its old progress and its
    // completed and reward marks.
    const Mission mission{.ID = id,
                          .HoursToOpen = hoursToOpen,
                          .StartTime = gm::Game::timeNow(),
                          .Type = type,
                          .Complexity = complexity,
                          .Target = target};
    if (replaceIndex == -1) {
        Missions.push_back(mission);
    } else {
        Missions[replaceIndex] = mission;
    }
}

void Week::StartNewWeek() {
    // Must come before TimeStart_Week is reset below. A week closed early by its final reward
    // keeps its missions.
    if (HasRunOut(*this))
        Missions.clear();
    Rewards.clear();
    while (Rewards.size() < WeeklyMissionsConfig::instance().RewardsLine.size())
        Rewards.push_back({});
    TimeStart_Week = gm::Game::timeNow();
    WeekEnd_RewardGated = false;
    PointsCurrent = 0;
    ++WeekCurrent;
    MissionCurrent = 1;
    // A new longest run starts its mission record over at 1.
    if (WeekMax < WeekCurrent) {
        WeekMax = WeekCurrent;
        MissionMax = 1;
    }
}

} // namespace gm
