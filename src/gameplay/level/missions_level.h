#pragma once

#include "engine/core/event.h"
#include "engine/core/record.h"
#include "engine/scene/component.h"

namespace gm {

// Counts the missions of the stage being played. A mission counts only once the HUD has introduced it.
class Missions_Level : public Component {
public:
    GM_NESTED_ENUM(Type, none, Ruby, EmemyKilled, CheckPoint, ObjMoveDestroy, DestructObject, CivilKilled, FindKey,
                   ButtonToFinish, HelpFriend, BossKilled, FindBox_onLevel, SubMission_GoToHelicopter);

    struct Mission {
        Type MissionType = Type::none;
        float Counter = 0;
        float TargetCount = 0;
        bool IsCompleted = false;
        bool IsActive = false;
        Action<float> OnChengCounter = nullptr;
    };

    bool MissionCompletedGoFinish = false; // all that is left is to reach the finish
    Event<> OnFinishes;                    // the drive to the finish begins
    Event<> OnCompleteCurrentMission;
    Action<> OnAllMissionsComplete;

    void Init(int pack, int level, Action<> onWin);

    // The list and its entries stay where they are until the next Init.
    std::vector<Mission>& GetMissions() { return _missions; }
    // The first of that type, or null.
    Mission* GetMission(Type type);
    bool IsExistMissionInStage(Type type) { return GetMission(type) != nullptr; }
    bool IsExistMisionInCurrentMissionList(Type type) { return IsExistMissionInStage(type); }
    bool IsActive(Type type);
    // The index of the first mission that is short of its target, or -1.
    int GetUnCompleatedMission() const;
    // Whether one of the missions is of a kind whose stage ends at the finish.
    bool EndsAtFinish() const;

    // Ignored unless the stage has such a mission and it is active.
    void AddMissionCounter(Type type, float amount);
    void AllMissionComplete();
    // Runs the action if the drive to the finish has begun.
    void CarOnFinishPlace(const Action<>& action) const;
    // From now on the kill mission is not re-targeted when generation stops.
    void SetTutorialActive() { _tutorialIsActive = true; }

private:
    void CompleteIfDue(Mission& mission);
    void StopGeneration();
    void Introduce(Mission& mission);
    void CheckAllComplete();

    std::vector<Mission> _missions;
    bool _tutorialIsActive = false;
};

} // namespace gm
