#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/ui/controls/presses.h"
#include "gameplay/shop/weekly_missions_manager.h"

namespace gm {

class Animator;
class Button;
class Label;
class Picture;

// One row of the weekly missions window: the mission at its index in the save, with its progress, its points, and
// what can be done with it now (go and play it, skip it for a video, take its points, or wait for the next one).
class Map_UI_WeeklyMission_Mission : public Component {
public:
    using Type = WeeklyMissions_Manager::Type;

    // "is_COMPLETE", "is_TAKEN", "is_SWAP", and the state "dailyMission_COMPLETED_TIMER" while the next mission is
    // awaited.
    Ref<Animator> StateAnimator;
    Ref<Button> TakeReward_Btn, Goto_Btn, Skip_Btn, SkipVIP_Btn;
    Ref<Label> TimerToReload_Text, RewardWeekly_Text, Description_Text, Counter_Text, Target_Text;
    Ref<Picture> ProgressBar;

    void Init(int index, Action<int> onRewardTake, Action<Type> onGoTo, Action<int> onSkip);
    // With `mastReinit` the mission is replaced at once; otherwise only once its reload is over.
    void ReInit(bool mastReinit);

    void TakeReward_Press();
    void Skip_Press();
    void GoTo_Press();
    void OnViewedAd(bool sucess);
    // While the window is away.
    void StopTimers();

    int Index() const { return indexMission; }
    Type MissionType() const { return type; }
    // Whether a mission of this kind can be played on the map, so the row offers to go there.
    static bool HasGoTo(Type type);

private:
    void OnEnable() override;
    void OnDisable() override;
    Presses _presses;
    void ShowButtons(bool complete, bool taken, bool reload);
    void StartReloadCountdown();
    Routine ReloadCountdown(DateTime end);
    Routine TakeAnimation();

    int indexMission = -1;
    Type type = Type::none;
    Action<int> OnRewardTake, OnSkip;
    Action<Type> OnGoTo;
    RoutineHandle _reloadCor, _takeCor;
};

} // namespace gm
