#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "gameplay/config/daily_bonus_config.h"
#include "gameplay/shop/reward_unboxing_controller.h"

namespace gm {

class Animator;
class Label;
class Picture;
class Button;

// How the presenter shows a reward of the daily bonus's kinds, which the cinema's line shares, as credited already. A
// kind it has no picture for comes back as a premium account of 0.
RewardEntry PresentedReward(RewardKind kind, int count, int id);

// One day's tile of the daily bonus.
class UI_ItemDailyBonus : public Component {
public:
    Ref<Animator> Animator_;
    Ref<Picture> ImageBonus;
    Ref<Label> TxtDayNumber;
    Ref<Label> TxtValue;
    Ref<Button> Btn;

    // The look a day not yet on offer takes at once, without playing its way in.
    static constexpr const char* kLockedState = "vexol_map_dailyBonus_itm_locked";

    // `onPress` is given the day when the tile's button is pressed.
    void Init(int dayNumber, Action<int> onPress, bool active);
    int Day() const { return _dayNum; }

private:
    void OnStart() override;
    void Press();

    int _dayNum = 0;
    Action<int> OnPress;
};

// The daily bonus panel of the map.
class UI_DailyBonus : public Component {
public:
    Ref<Animator> Animator_;
    Ref<Label> txtTimeLeft;
    Ref<Node> TimeLeftGO;
    std::vector<Ref<UI_ItemDailyBonus>> UI_ItemDailyBonuses;
    // The large picture of the reward being taken, over the tiles.
    Ref<Animator> AnimatorItemDailyBonus_BIG;
    Ref<Picture> ImageBonus_BIG;
    Ref<Label> TxtValue_BIG;

    void Show();
    void Hide(bool changeState);
    // The shade behind the window closes it, once the tutorial is over.
    void HideForShade();
    void OnPress_Day(int day);
    // Takes the next day of the cycle, opening the window first when it is closed.
    void GetDailyBonus();
    // With `successfuly`, the wait is waived and the next day is taken at once.
    void ContinueDailyBonus_Successfuly(bool successfuly);
    // Refreshes the tiles a frame later.
    void ReInit();
    bool IsShowed() const { return _isShowed; }

private:
    void OnDisable() override;
    Routine Countdown();
    void RefreshTiles();
    void ShowBigDailyBonus();
    void ShowBig(const DailyBonusConfig::DailyBonusByDayArr::DailyBonusByDay& bonus);
    Routine HideBigAfterBoxes();
    Routine PresentAfterBig(RewardEntry shown);
    void HideBig();
    void OnCloseReward();

    bool _isShowed = false;
    bool _isShowed_BIG_DailyBonus = false;
    RoutineHandle _timer;
    RoutineHandle _bigTimer;
};

} // namespace gm
