#pragma once

#include "gameplay/level/missions_level.h"

namespace gm {

class Animator;
class Label;
class Picture;

// One mission's plate on the in-play panel.
class HUD_Mission_Item : public Component {
public:
    Missions_Level::Type MissionType = Missions_Level::Type::none;
    Ref<Animator> ShowAnimator, CompleateAnimator;
    Ref<Picture> Ico, ProgressBar;
    Ref<Label> Description;
    Ref<Label> DescriptionBox; // the box hunt's, which has no count
    Ref<Label> CurrentText, TargetText;

    void Init(Missions_Level::Type missionType, float targetCount);
    void ReInit(float current, float targetCount);
    // Ignored once the plate is complete.
    void CounterCheng(float current);
    void ChekIsCompleate(float current);
    void SetCompleateFalse();

    // The frame alone, then what it holds: the parents of Ico and Description.
    void ShowEmptyPanel();
    void ShowInfoInPanel();
    void Show();
    void Hide();

private:
    void OnEnable() override { Show(); }

    void ShowDescription();
    void ShowCount(float current);
    void SetInfoShown(bool shown);

    float _targetCount = 0;
    bool _isCompleate = false;
};

// Lets the completion clip turn a plate green.
class HUD_Mission_Item_AnimEvent : public Component {
public:
    RefList<Picture> Images;
    RefList<Label> Texts;

    void CompleateChengColor();
};

} // namespace gm
