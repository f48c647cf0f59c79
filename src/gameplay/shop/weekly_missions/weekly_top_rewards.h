#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/ui/controls/presses.h"
#include "gameplay/config/weekly_missions_config.h"

namespace gm {

class Animator;
class Button;
class Label;
class Picture;
class Map_UI_WeeklyMission;

// One step of the week's line of rewards: its picture, its count and the points it needs.
class Map_UI_WeeklyMission_Reward : public Component {
public:
    Ref<Animator> StateAnimator; // "is_ACTIVE" once its points are reached, "is_TAKEN"
    Ref<Picture> Ico;
    Ref<Label> PointsToReward, countReward;
    Ref<Button> btnTakeReward;

    void Init(int index, Action<int> onPressTakeReward, Ref<Map_UI_WeeklyMission> controller);
    void ReInit(bool isActive, const WeeklyMissionsConfig::Reward& tReward, int animIndex);
    void Press_TakeReward();

private:
    void OnEnable() override;
    void OnDisable() override { _presses.Clear(); }
    Presses _presses;

    int _index = -1;
    Action<int> _onPressTakeReward;
    Ref<Map_UI_WeeklyMission> _controller;
};

// The bar over the missions: the week's points, the steps of its line with the week-end's last, and the time left.
class Map_UI_WeeklyMission_TopRewards : public Component {
public:
    Ref<Label> PointsCounter, PointsTarget, TimeToEndWeek;
    Ref<Picture> ProgressWeek;
    std::vector<Ref<Picture>> progressFillRewards; // the bar's segments, one a step
    std::vector<Ref<Map_UI_WeeklyMission_Reward>> Rewards;

    void Init(Action<int> onCheckReward, Ref<Map_UI_WeeklyMission> controller);
    // `animIndex` is the step just taken, the one slot that plays its change.
    void ReInitInfo(int animIndex);
    // Whether some step of the line can be taken now.
    static bool IsExistReward();
    void Hide();

private:
    void OnDisable() override;
    Routine Countdown();

    Action<int> _onCheckReward;
    Ref<Map_UI_WeeklyMission> _controller;
    RoutineHandle _countdown;
};

} // namespace gm
