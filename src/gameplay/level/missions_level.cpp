/*
 * Keeps the missions of one stage and turns counted events into the win. AddMissionCounter raises
 * an active mission, and CompleteIfDue closes it at its target. Closing any mission but the kill
 * mission stops a finite enemy generation and makes the enemies that are left the last target;
 * closing the kill mission can bring in the flight to the helicopter. When all are complete, the
 * win action runs at once, or the player is first sent to the finish, where the heliport calls
 * AllMissionComplete. Init must run before anything is counted.
 */
#include "gameplay/level/missions_level.h"

#include "gameplay/config/missions_config.h"
#include "gameplay/hud/hud_controller.h"
#include "gameplay/hud/hud_mission_item.h"
#include "gameplay/hud/hud_mission_reminder.h"
#include "gameplay/hud/hud_missions.h"
#include "gameplay/level/arrow_to_target.h"
#include "gameplay/level/enemy_generator.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/save/progress_levels.h"

namespace gm {

void Missions_Level::Init(int pack, int level, Action<> onWin) {
    OnAllMissionsComplete = std::move(onWin);
    MissionCompletedGoFinish = false;
    _missions.clear();

    const int stage = Progress::levels().GetLevel(pack, level)->StageCurrent;
    for (const auto& mission : LevelsConfig::Instance().GetLevelInfo(pack, level)->GetStage(stage, pack).Missions)
        _missions.push_back({.MissionType = mission.MissionType, .TargetCount = mission.TargetCount});

    const auto flight = std::ranges::find(_missions, Type::SubMission_GoToHelicopter, &Mission::MissionType);
    // A stage with a box to find has no flight. It is erased before the HUD gets the list, and
    // CheckAllComplete would otherwise wait for it.
    if (flight != _missions.end() && IsExistMissionInStage(Type::FindBox_onLevel))
        _missions.erase(flight);
    Level_Controller::PlayPanel()->Missions->Init(_missions);
}

Missions_Level::Mission* Missions_Level::GetMission(Type type) {
    const auto found = std::ranges::find(_missions, type, &Mission::MissionType);
    return found == _missions.end() ? nullptr : &*found;
}

bool Missions_Level::IsActive(Type type) {
    const Mission* mission = GetMission(type);
    return mission && mission->IsActive;
}

int Missions_Level::GetUnCompleatedMission() const {
    const auto found = std::ranges::find_if(_missions, [](const Mission& m) { return m.TargetCount > m.Counter; });
    return found == _missions.end() ? -1 : static_cast<int>(found - _missions.begin());
}

bool Missions_Level::EndsAtFinish() const {
    return std::ranges::any_of(_missions, [](const Mission& mission) {
        return MissionsConfig::instance().GetGoToFinishAfterMission(mission.MissionType);
    });
}

void Missions_Level::AddMissionCounter(Type type, float amount) {
    // Once the stage is over nothing counts: the sweep that ends a lost stage kills the boss too.
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (!IsActive(type) || (level && level->HasEnded()))
        return;
    Mission& mission = *GetMission(type);
    mission.Counter += amount;
    if (mission.OnChengCounter)
        mission.OnChengCounter(mission.Counter);
    CompleteIfDue(mission);
    CheckAllComplete();
}

void Missions_Level::CompleteIfDue(Mission& mission) {
    if (mission.IsCompleted || mission.Counter < mission.TargetCount)
        return;
    // Listeners are told before the flags change, so they still see the mission as active and not
    // completed.
    OnCompleteCurrentMission.Fire();
    mission.IsCompleted = true;
    mission.IsActive = false;

    if (mission.MissionType != Type::EmemyKilled) {
        StopGeneration();
        return;
    }
    Mission* flight = GetMission(Type::SubMission_GoToHelicopter);
    if (flight && (IsExistMissionInStage(Type::ButtonToFinish) || IsExistMissionInStage(Type::FindKey)))
        Introduce(*flight);
}

// Ends a finite generation. The enemies that are left become the kill mission's target.
void Missions_Level::StopGeneration() {
    EnemyGenerator& generator = *Level_Controller::Instance()->Enemy_Generator;
    // An infinite generation returns before the exchange and keeps its flag. Otherwise the flag is
    // set, and a later call finds it set and returns, so the kill target is worked out only once.
    if (generator.GetGenerationInfinitely() || std::exchange(generator.StopALLgeneration, true))
        return;
    Mission* kills = GetMission(Type::EmemyKilled);
    if (!kills)
        return;
    if (_tutorialIsActive) {
        Log::Info("Mission try to end!!!!!!");
        return;
    }

    // Six enemies left, two of them minions, make a target of 4. With none left the target is 0,
    // which a counter of 0 already meets, so the mission completes on the spot without being
    // shown.
    kills->Counter = 0;
    kills->TargetCount = static_cast<float>(generator.GetCountEnemiesWithoutMinions());
    if (kills->TargetCount > 0)
        Introduce(*kills);
    else
        CompleteIfDue(*kills);
}

// The reminder makes the mission active as it shows it.
void Missions_Level::Introduce(Mission& mission) {
    mission.Counter = 0;
    HUD_Controller& panel = *Level_Controller::PlayPanel();
    if (const Ref<HUD_Mission_Item> item = panel.Missions->GetHUD_MissionByType(mission.MissionType))
        item->ReInit(0, mission.TargetCount);
    panel.MissionReminder->ShowNextMission(mission.MissionType);
}

void Missions_Level::CheckAllComplete() {
    // A mission introduced just now is not completed yet, so it holds the end back until it has
    // been counted.
    if (!std::ranges::all_of(_missions, &Mission::IsCompleted))
        return;
    if (EndsAtFinish()) {
        MissionCompletedGoFinish = true;
        OnFinishes.Fire();
        ArrowToTarget::Instance()->SetTargetFinish();
    } else {
        AllMissionComplete();
        ArrowToTarget::Instance()->SetArrowTarget(nullptr);
    }
}

void Missions_Level::AllMissionComplete() {
    if (OnAllMissionsComplete)
        OnAllMissionsComplete();
}

void Missions_Level::CarOnFinishPlace(const Action<>& action) const {
    // The heliport counts the flight just before it calls this. If that was the last open mission,
    // CheckAllComplete has set the flag by now; if others remain, the action is not run.
    if (MissionCompletedGoFinish)
        action();
}

} // namespace gm
