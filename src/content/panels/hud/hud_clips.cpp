/*
 * Adds short clips to an animator, each a state that falls back at its end to one rest state
 * shared by them all. FlashOnTrigger builds on FlashState and adds the way in from any state by a
 * trigger, while SwellOnTrigger wires both ways itself. After FlashState alone, the caller has to
 * start the state.
 */
#include "content/panels/hud/hud_clips.h"

namespace gm::hud {
namespace {

constexpr float kBlinkSeconds = 0.02f; // off for about a frame
constexpr const char* kRest = "rest";

void EnsureRest(Animator& animator) {
    if (!animator.HasState(kRest))
        animator.AddState(kRest);
}

} // namespace

AnimState& FlashState(Animator& animator, std::string state, Node& shown, float seconds) {
    EnsureRest(animator);
    shown.SetActive(false);
    AnimState& flash =
        animator.AddState(state).Switch(shown, {{0, false}, {kBlinkSeconds, true}, {seconds, false}}).Lasting(seconds);
    animator.AddTransition(state, kRest).AtEnd();
    return flash;
}

Animator& FlashOnTrigger(Node& owner, std::string_view trigger, Node& shown, float seconds) {
    Animator& animator = owner.GetOrAdd<Animator>();
    const std::string state = fmt::format("flash_{}", trigger);
    FlashState(animator, state, shown, seconds);
    animator.AddTransition(kAnyState, state).OnTrigger(trigger);
    return animator;
}

AnimState& SwellOnTrigger(Animator& animator, std::string_view trigger, Node& swelling, float seconds) {
    EnsureRest(animator);
    const std::string state = fmt::format("swell_{}", trigger);
    // With the default 0.45 seconds, the scale goes from 1 to 1.25 at about 0.16 and is back at 1
    // at 0.45.
    AnimState& swell = animator.AddState(state).Scale(
        swelling, {{0, 1}, {seconds * 0.35f, 1.25f, Ease::Out}, {seconds, 1, Ease::Overshoot}});
    animator.AddTransition(kAnyState, state).OnTrigger(trigger);
    animator.AddTransition(state, kRest).AtEnd();
    return swell;
}

} // namespace gm::hud
