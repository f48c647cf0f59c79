#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace gm {

class Animator;
class Label;
class Picture;
class Button;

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
