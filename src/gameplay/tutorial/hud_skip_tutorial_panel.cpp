/*
 * Puts the skip question to the player and turns the answer into one event. Show only starts the
 * animation; its clip event starts the countdown, which ends in the same handler as a press on no.
 * The answered flag is cleared by Show and set by the first answer, so later ones are dropped
 * until the next Show.
 */
#include "gameplay/tutorial/hud_skip_tutorial_panel.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/tutorial/tutorial_anim.h"
#include "gameplay/tutorial/tutorial_step.h"

#include <cfenv>
#include <cmath>

namespace gm {

std::string HUD_SkipTutorialPanel::TimerText(float secondsLeft) {
    // Halves round to even, as a 9.5 s remainder still reads 10.
    return "(" + std::to_string(int(std::nearbyint(secondsLeft))) + ")";
}

void HUD_SkipTutorialPanel::OnCreate() {
    btnYes->OnClick.Add(this, &HUD_SkipTutorialPanel::OnPressYes);
    btnNo->OnClick.Add(this, &HUD_SkipTutorialPanel::OnPressNo);
    txtTimer->SetText(TimerText(timeToAutoSeleceChoice));
}

void HUD_SkipTutorialPanel::Show() {
    _answered = false;
    animator->SetBool(tutorial_anim::kIsOn, true);
}

void HUD_SkipTutorialPanel::Hide() {
    animator->SetBool(tutorial_anim::kIsOn, false);
    StopRoutine(_timer_Cor);
}

void HUD_SkipTutorialPanel::AnimEvent_OnShowPanelChoise() {
    // A repeated clip event restarts the countdown instead of running two side by side.
    StopRoutine(_timer_Cor);
    _timer_Cor = StartRoutine(Countdown());
}

Routine HUD_SkipTutorialPanel::Countdown() {
    float left = timeToAutoSeleceChoice;
    while (left > 0) {
        co_await NextFrame();
        // A frame longer than the time left gives 0, not a negative remainder: 0.01 s less a 0.03
        // s frame.
        left = std::max(0.f, left - Time::Delta());
        txtTimer->SetText(TimerText(left));
    }
    txtTimer->SetText("");
    OnPressNo();
}

// One answer only: a press in the countdown's last frame must not give both.
void HUD_SkipTutorialPanel::OnPressYes() {
    if (std::exchange(_answered, true))
        return;
    // The save is changed before the event fires, so its listeners already find the tutorial
    // skipped.
    Progress::Game& game = Progress::game();
    game.isSkippedTutorial = true;
    tutorial::SkipToTheEnd(game);
    onPressYes.Fire();
    Hide();
}

void HUD_SkipTutorialPanel::OnPressNo() {
    if (std::exchange(_answered, true))
        return;
    onPressNo.Fire();
    Hide();
}

} // namespace gm
