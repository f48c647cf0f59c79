#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace gm {

class Animator;
class Label;
class Picture;
class Widget;

// One stat line: its value, a bar of it and a bar of the value after the selected tier.
class Garage_UI_Stats_Stat : public Component {
public:
    Ref<Label> Stat_Text;
    Ref<Picture> Slider_Current, Slider_Next; // the bars; their parent's width compares the car with all cars

    void Init(float stat, float nextValue, float maxValue, float maxValueByAllCar, float koef);

private:
    void OnEnable() override;

    Ref<Widget> _parentTranform;
    float _maxWidth = 300; // panel units: the parent's full width, until the line is first enabled
    bool _isNarrowed = false;
};

// One slot pip: "is_UNLOCKED", "is_EQUIPED".
class Garage_UI_Stats_Slot : public Component {
public:
    Ref<Animator> StateAnimator;

    void Init(bool isActive, int id);
};

// A row of pips per kind of slot.
class Garage_UI_Stats_SlotsLines : public Component {
public:
    std::vector<Ref<Garage_UI_Stats_Slot>> Gadgets, Rams, Turrets, Drones; // the first of each is the template

    void Init(int carId);
};

// The selected car's name, tiers, cards, four stat lines and slot pips.
class Garage_UI_Stats : public Component {
public:
    Ref<Animator> ShowAnimator;
    Ref<Label> CarName_Text, CarLevel_Text, Cards_Count;
    Ref<Picture> Cards_Ico;
    Ref<Garage_UI_Stats_Stat> ArmorStat, TurboStat, HandlingStat, DamageStat;
    Ref<Garage_UI_Stats_SlotsLines> SlotsLines;
    std::vector<Ref<Node>> TierLights; // one lit for each tier bought

    void Show(int carId);
    void Hide();
    void ReInitStatLines(int carId);
    void ReInitStatLines(int carId, int currentTierIndex);
    void ReInitCardsCount(int carId);

private:
    void UpdateNextUpgradeStats(int carId, int tierIndex);

    float _maxHP = 0, _maxDamage = 0, _maxSpeed = 0, _maxTurbo = 0;
    float _offsetTurbo = 0;
    float _nextValueHP = 0, _nextValueDamage = 0, _nextValueTurbo = 0, _nextValueSpeed = 0;
};

} // namespace gm
