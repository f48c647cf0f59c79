/*
 * Drives the countdown sign over the gift box: it picks the plain or VIP dress, folds the sign in
 * and out through its animators and writes the remaining time. Three routines do the timed work:
 * the delayed first show, the hiding after the fold and the quick run-down. Showing the dress
 * cancels a pending hide, and the VIP flag is read from the save at each call, so the dress can
 * change between calls.
 */
#include "gameplay/shop/gift_boxes/gift_box_timer_3d.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/ui/label.h"
#include "gameplay/game/countdown_text.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/shop/shop_anim.h"

namespace gm {

namespace {

constexpr float kFirstShowDelay = 1.5f; // s after the garage opens, once the stand has settled
constexpr float kHideDelay = 0.5f;      // s, long enough for the sign to fold away

bool Vip() {
    return Progress::game().VIP_Active;
}

void SetOn(const Ref<Animator>& animator, bool on) {
    if (animator)
        animator->SetBool(shop_anim::kIsOn, on);
}

void SetShown(const Ref<Node>& node, bool shown) {
    if (node)
        node->SetActive(shown);
}

} // namespace

void GiftBoxTimer3D::OnStart() {
    SetShown(DefaultTimer, false);
    SetShown(VIPTimer, false);
    _firstShow = StartRoutine(FirstShow());
}

Routine GiftBoxTimer3D::FirstShow() {
    co_await Seconds(kFirstShowDelay);
    const auto& game = Progress::game();
    if (!game.IsUnlockedCurrentGiftBox() && !game.GiftBoxes.empty()) {
        // Show leaves the dress alone while _isInit is set, so the first show has to switch it on
        // here.
        ActivateDress();
        Show();
    }
    // Cleared even when nothing was shown, so that a later Show picks the dress itself.
    _isInit = false;
}

void GiftBoxTimer3D::ActivateDress() {
    // A hide still waiting would otherwise switch off the dress shown now, up to half a second
    // later.
    StopRoutine(_hide);
    SetShown(VIPTimer, Vip());
    SetShown(DefaultTimer, !Vip());
}

void GiftBoxTimer3D::Show() {
    if (_isInit)
        _isInit = false;
    else if (!Progress::game().IsUnlockedCurrentGiftBox())
        ActivateDress();
    SetOn(animator, !Vip());
    SetOn(animatorVIP, Vip());
}

void GiftBoxTimer3D::Hide() {
    StopRoutine(_acceleration);
    SetOn(animator, false);
    SetOn(animatorVIP, false);
    // A second Hide starts the delay anew, so only one hiding routine is pending.
    StopRoutine(_hide);
    _hide = StartRoutine(HideLater());
}

Routine GiftBoxTimer3D::HideLater() {
    co_await Seconds(kHideDelay);
    SetShown(DefaultTimer, false);
    SetShown(VIPTimer, false);
}

std::string GiftBoxTimer3D::SetTime(TimeSpan left) {
    const std::string text = CountdownText(left, CountdownUnits::TwoOrSeconds);
    if (const Ref<Label>& label = Vip() ? txtTimerVIP : txtTimer)
        label->SetText(text);
    return text;
}

Ref<Animator> GiftBoxTimer3D::Accelerating() const {
    return Vip() ? animatorAcceleratingVIP : animatorAccelerating;
}

void GiftBoxTimer3D::StartAccelerationTimer(TimeSpan from, TimeSpan to, Action<> onStartTimerAfterAcceleration) {
    StopRoutine(_acceleration);
    SetOn(Accelerating(), true);
    _acceleration = StartRoutine(Accelerate(from.Ticks, to.Ticks, std::move(onStartTimerAfterAcceleration)));
}

void GiftBoxTimer3D::EndAccelerationTimer() {
    // Both dresses are switched off, since the VIP state may have changed during the run-down.
    SetOn(animatorAccelerating, false);
    SetOn(animatorAcceleratingVIP, false);
}

// v climbs from `to` to `from`, so `from + to - v` falls from the old remaining time to the new one.
Routine GiftBoxTimer3D::Accelerate(int64_t fromTicks, int64_t toTicks, Action<> onStart) {
    // With a time of 0 the loop is skipped, so nothing is divided by zero and the callback still
    // runs.
    for (float t = 0; t < timeAccelerating;) {
        t = std::min(t + Time::Delta(), timeAccelerating);
        const float v = float(toTicks) + t * float(fromTicks - toTicks) / timeAccelerating;
        // From 100 s to 40 s in 1 s: at t = 0.25, v is 55 and the sign reads 85; at t = 1, v is
        // 100 and it reads 40.
        SetTime(TimeSpan{fromTicks + toTicks - int64_t(std::lround(v))});
        co_await NextFrame();
    }
    EndAccelerationTimer();
    if (onStart)
        onStart();
}

} // namespace gm
