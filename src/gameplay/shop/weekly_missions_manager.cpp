/*
 * Runs the weekly missions held in the save: starts a week when it is due, draws missions, adds
 * progress and rules on what can be taken. CheckTime brings the week up to date and either draws
 * the first missions or ends waits that are over. A mission then goes round: AddMissionAction
 * moves it on, TakeMission pays its points and sets it waiting, CheckMissions ends the wait, and
 * ReplaceMissions puts a new one in its place.
 */
#include "gameplay/shop/weekly_missions_manager.h"

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/math/saturating.h"
#include "gameplay/config/weekly_missions_config.h"
#include "gameplay/game/game.h"
#include "gameplay/game/persistent_instance.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_weekly_mission.h"
#include "gameplay/services/analytics_manager.h"
#include "gameplay/services/game_center.h"

namespace gm {

namespace {

// Bounds the random draw, which might otherwise go on for ever when no template fits.
constexpr int kDrawTries = 100;

Progress::WeeklyMission& Week() {
    return Progress::weeklyMission();
}

const WeeklyMissionsConfig& Config() {
    return WeeklyMissionsConfig::instance();
}

void AtLeastOne(int& value) {
    if (value == 0)
        value = 1;
}

} // namespace

WeeklyMissions_Manager& WeeklyMissions_Manager::Instance() {
    return PersistentInstance<WeeklyMissions_Manager>("_weeklyMissions_Manager");
}

void WeeklyMissions_Manager::CheckTime() {
    auto& week = Week();
    // At start-up the clock is set a frame late. A week started or drawn before then would be dated in the year 1 and
    // run out at the next look, its missions drawn again: it waits for that look.
    if (Game::timeNow() == DateTime{})
        return;
    // Comes first, so that the counters and missions checked below are those of the new week.
    if (week.IsReInit_Week())
        week.StartNewWeek();
    AtLeastOne(week.WeekCurrent);
    AtLeastOne(week.WeekMax);
    AtLeastOne(week.MissionMax);
    AtLeastOne(week.MissionCurrent);
    if (week.Missions.empty())
        CreateMissions();
    else
        CheckMissions();
}

void WeeklyMissions_Manager::CreateMissions() {
    // An index of -1 names no mission to replace.
    for (Complexity complexity : {Complexity::Easy, Complexity::Medium, Complexity::Hard})
        CreateMission(complexity, -1, false);
}

void WeeklyMissions_Manager::ReplaceMissions(Complexity complexity, int indexToReplace, bool noTime) {
    CreateMission(complexity, indexToReplace, noTime);
}

int WeeklyMissions_Manager::GetNewMission_ID(Complexity complexity) const {
    const int templates = static_cast<int>(Config().Missions.size());
    for (int attempt = 0; attempt < kDrawTries && templates > 0; ++attempt) {
        const int id = Random().Range(0, templates);
        if (Config().GetMissionByID(id).Complexity != complexity)
            continue;
        // The mission about to be replaced is still in the list, so it is ruled out too and does
        // not come straight back.
        if (Week().Missions.Find(&Progress::WeeklyMission::Mission::ID, id))
            continue;
        return id;
    }
    Log::Info("GetNewMission Error! id = -1  complexity {}", EnumName(complexity));
    // When no draw fits, template 0 is used, whatever its complexity and even if it is already in
    // the list. CreateMission has made sure by then that the config holds at least one template.
    return 0;
}

void WeeklyMissions_Manager::CreateMission(Complexity complexity, int indexToReplace, bool noTime) {
    if (Config().Missions.empty())
        return;
    const int id = GetNewMission_ID(complexity);
    const auto& mission = Config().GetMissionByID(id);
    const int hours = noTime ? 0 : Config().GetTimeByComplexity(complexity);
    // An index past the end is treated like -1 instead of reaching outside the list.
    if (indexToReplace >= Week().Missions.Count())
        indexToReplace = -1;
    Week().AddMission(mission.Type, mission.Complexity, mission.Target, mission.ID, hours, indexToReplace);
    Log::Info("{} || {}", mission.ID, EnumName(complexity));
}

void WeeklyMissions_Manager::AddMissionAction(Type type, float value) {
    Progress::game().AddStatisticsValue(type, value);
    for (auto* mission : Week().GetActiveMissionsByType(type)) {
        // A mission whose reward was taken stays in the list while it waits, and must not gather
        // progress.
        if (mission->Reload)
            continue;
        // For this type the value is a result to beat, not an amount to add: with a target of 60,
        // a value of 45 completes the mission and 60 does not.
        if (type != Type::FinishLevelOnTime) {
            mission->AddCurrent(value);
            continue;
        }
        if (float(mission->Target) > value) {
            mission->Compleate = true;
            AnalyticsManager::LogEvent(EventCategoty::weekly_missions, EventAction::weekly_missions, "win");
            GameCenter::OnCompleteWeeklyMission(1);
        }
    }
}

void WeeklyMissions_Manager::CheckMissions() {
    const DateTime now = Game::timeNow();
    for (auto& mission : Week().Missions)
        if (mission.Reload && mission.StartTime.AddHours(mission.HoursToOpen) < now)
            mission.Reload = false;
}

bool WeeklyMissions_Manager::CanGetActiveReward(int index) const {
    const auto& line = Config().RewardsLine;
    if (index < 0 || index >= int(line.size()))
        return false;
    return Week().PointsCurrent >= line[std::size_t(index)].PointsToReward && !Week().GetRewardByIndex(index)->IsGated;
}

bool WeeklyMissions_Manager::CanGetLast() const {
    // One past the regular steps, the slot that Week_RewardTake marks for the week-end.
    const int last = int(Config().RewardsLine.size());
    return Week().PointsCurrent >= Config().WeeklyMission_Points && !Week().GetRewardByIndex(last)->IsGated;
}

bool WeeklyMissions_Manager::CanTakeMission(int index) const {
    const auto& missions = Week().Missions;
    if (index < 0 || index >= missions.Count())
        return false;
    const auto& mission = missions[std::size_t(index)];
    return mission.Compleate && !mission.RewardTaken && !mission.Reload;
}

bool WeeklyMissions_Manager::TakeMission(int index) {
    if (!CanTakeMission(index))
        return false;
    auto& mission = Week().Missions[std::size_t(index)];
    // The sum stops at the limit of its type instead of wrapping round.
    AddSaturated(Week().PointsCurrent, Config().GetMissionByID(mission.ID).RewardPoints);
    // RewardTaken makes CanTakeMission refuse a second take, Reload begins the wait, and
    // NeedReInit outlasts Reload to ask for the replacement.
    mission.Reload = mission.NeedReInit = mission.RewardTaken = true;
    // The wait is measured from this moment, both by CheckMissions and by the row's countdown.
    mission.StartTime = Game::timeNow();
    GameCenter::OnCompleteWeeklyMission(1);
    return true;
}

} // namespace gm
