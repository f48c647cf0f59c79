#pragma once

#include <vector>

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

    void Init(int dayNumber, bool active);
    int Day() const { return _dayNum; }

private:
    void OnStart() override;
    void Press();

    int _dayNum = 0;
};

// The daily bonus panel of the map.
class UI_DailyBonus : public Component {
public:
    Ref<Animator> Animator_;
    Ref<Label> txtTimeLeft;
    Ref<Node> TimeLeftGO;
    std::vector<Ref<UI_ItemDailyBonus>> UI_ItemDailyBonuses;

    void Show();
    void Hide(bool changeState);
    // The shade behind the window closes it, once the tutorial is over.
    void HideForShade();
    void OnPress_Day(int day);
    void ReInit();
    bool IsShowed() const { return _isShowed; }

private:
    void OnDisable() override;
    Routine Countdown();
    void OnCloseReward();

    bool _isShowed = false;
    bool _isShowed_BIG_DailyBonus = false;
    RoutineHandle _timer;
};

} // namespace gm
