#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace gm {

class Animator;
class Button;
class Label;

// Asks a new player whether to skip the tutorial, and answers no by itself when its countdown runs out.
class HUD_SkipTutorialPanel : public Component {
public:
    Ref<Animator> animator;
    Ref<Button> btnYes, btnNo;
    Ref<Label> txtTimer;
    float timeToAutoSeleceChoice = 10; // s

    // Kept for the whole level.
    Event<> onPressYes, onPressNo;

    void Show();
    void Hide();
    // The show clip's event: the countdown starts once the panel is in.
    void AnimEvent_OnShowPanelChoise();
    void OnPressYes();
    void OnPressNo();

    // "(10)", as the countdown writes it.
    static std::string TimerText(float secondsLeft);

private:
    void OnCreate() override;
    Routine Countdown();

    RoutineHandle _timer_Cor;
    bool _answered = false;
};

} // namespace gm
