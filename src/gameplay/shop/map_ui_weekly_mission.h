#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "gameplay/shop/weekly_missions_manager.h"

namespace gm {

class Animator;
class Label;
class Map_UI_WeeklyMission_Mission;
class Map_UI_WeeklyMission_TopRewards;

// The weekly missions window of the map: a row for each active mission, and over them the week's line of rewards, or,
// once its week-end reward is taken, the time to the next week.
class Map_UI_WeeklyMission : public Component {
public:
    Ref<Animator> ShowAnimator;
    Ref<Map_UI_WeeklyMission_TopRewards> WeeklyMission_TopRewards;
    std::vector<Ref<Map_UI_WeeklyMission_Mission>> Missions; // row i shows the save's mission i
    Ref<Node> NextMissionIn_Obj;
    Ref<Label> NextMissionIn_Timer;

    void Show();
    // With `cheng` the map takes the screen back.
    void Hide(bool cheng);
    void HideForShade();
    // The presenter has closed over a reward of the line.
    void OnCloseReward();

    void Mission_RewardTake(int index);
    void Mission_Skip(int index);
    void CheckReward_WeekProgress(int index);
    void GoTo_Press(WeeklyMissions_Manager::Type type);
    void CheckLastRewardTaken();
    // The picture of a reward of the line; empty, with an error, for a kind that has none.
    static std::string GetIco(WeeklyMissions_Manager::Reward type, int id);

    bool IsShowed() const { return _isShowed; }

private:
    // The rows and the bar count down only while the window is on show.
    void OnEnable() override;
    void FillNextFrame(bool checkWeek);
    Routine FillAfterAFrame(bool checkWeek);
    void Fill();
    Routine WeekEndCountdown();

    bool _isShowed = false;
    RoutineHandle _weekEndCor;
    RoutineHandle _fillCor;
};

} // namespace gm
