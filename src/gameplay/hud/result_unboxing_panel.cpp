#include "gameplay/hud/result_unboxing_panel.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"

namespace gm {

namespace {

constexpr float kRemindEvery = 3.5f; // s, between two nudges of a box not yet looked at

} // namespace

void ResultUnboxing_Panel::OnStart() {
    if (StateAnimator)
        StateAnimator->node().SetActive(false);
    if (TapBox)
        TapBox->OnClick.Add(this, &ResultUnboxing_Panel::Tap);
}

void ResultUnboxing_Panel::Show() {
    if (!StateAnimator)
        return;
    StateAnimator->node().SetActive(true);
    StateAnimator->SetBool(_isOpen, true);
    StopRoutine(_reminding);
    _reminding = StartRoutine(Remind());
}

Routine ResultUnboxing_Panel::Remind() {
    while (true) {
        co_await Seconds(kRemindEvery);
        if (StateAnimator)
            StateAnimator->SetTrigger(_isRemind);
    }
}

void ResultUnboxing_Panel::Tap() {
    if (!StateAnimator)
        return;
    StateAnimator->SetTrigger(_isTaped);
    // Looked at now: the next nudge waits its full time again.
    StopRoutine(_reminding);
    _reminding = StartRoutine(Remind());
}

} // namespace gm
