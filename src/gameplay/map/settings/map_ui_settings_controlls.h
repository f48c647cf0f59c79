#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/controls/presses.h"

namespace gm {

class Animator;
class Button;
class WidgetGroup;

// Lets the carousel's clip say when the slide is over.
class Map_UI_Settings_Controlls_AnimatorEvent : public Component {
public:
    Action<> OnAction;

    void Init(Action<> action) { OnAction = std::move(action); }
    void EventPlay();
};

// A carousel of the control schemes. The one shown is the one stored.
class Map_UI_Settings_Controlls : public Component {
public:
    Ref<Map_UI_Settings_Controlls_AnimatorEvent> AnimatorEvent;
    Ref<Button> ControllLeft_But, ControllRight_But;
    Ref<Animator> Controll_Anim; // the triggers "move_LEFT" and "move_RIGHT"
    Ref<Node> ControllAnim_CenterContainer, ControllAnim_LeftContainer, ControllAnim_RightContainer;
    RefList<WidgetGroup> ControllAnim_Points; // content gives the first dot; the others are clones of it
    Ref<Node> PanelsParent;                   // holds the pages that are not shown
    RefList<Node> Panels;                     // by control type

    void Init();
    void LeftPress();
    void RightPress();
    void Start_Press();
    void OnEventPress();
    // Puts the chosen scheme's page into that holder, in place of what is there.
    void SetPanel(Node& panelTo);
    void SetOtherControll_Points();

private:
    void OnEnable() override;
    void OnDisable() override { _presses.Clear(); }
    Presses _presses;
    void Turn(int step, const char* trigger, Node& comingFrom);
    int PageCount() const { return static_cast<int>(Panels.size()); }

    static constexpr int kStandardButtons = 1;

    int _activeIndex = 0;
};

} // namespace gm
