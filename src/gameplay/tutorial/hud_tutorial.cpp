/*
 * Shows the first level's hints and calls back to the level's script as each one closes. The gizmo
 * and the controls hint share one stored callback and one routine handle, so they must follow each
 * other: starting the second replaces the first one's callback. The scheme choice keeps a callback
 * of its own. A hint's group is switched on at once and its animator set a frame later; on
 * closing, the animator gets time to fade before the group goes off.
 */
#include "gameplay/tutorial/hud_tutorial.h"

#include "engine/animation/animator.h"
#include "gameplay/tutorial/tutorial_anim.h"

namespace gm {
namespace {

constexpr std::string_view kSteps[] = {tutorial_anim::kIsStep1, tutorial_anim::kIsStep2, tutorial_anim::kIsStep3};
constexpr float kGizmoFade = 1;     // s
constexpr float kHintFade = 0.5f;   // s
constexpr float kChoiceFade = 0.5f; // s

} // namespace

// A group that has just been switched on resets its animators as it wakes.
Routine HUD_Tutorial::SetOnNextFrame(Ref<Animator> animator, AnimId parameter) {
    co_await NextFrame();
    if (animator)
        animator->SetBool(parameter, true);
}

void HUD_Tutorial::ShowGroup(const Ref<Animator>& animator, bool shown) {
    // The parent is switched, not the animator's own node; without a parent nothing happens.
    if (animator && animator->node().Parent())
        animator->node().Parent()->SetActive(shown);
}

void HUD_Tutorial::StartGizmo_Start(Action<> onEnd, float timeOut) {
    OnEnd = std::move(onEnd);
    _isGizmo_End = false;
    ShowGroup(StartGizmo_Animator, true);
    StartRoutine(SetOnNextFrame(StartGizmo_Animator, tutorial_anim::kIsOn));
    _active_Routine = StartRoutine(Gizmo(timeOut));
}

void HUD_Tutorial::StartGizmo_Start_Skip() {
    if (_isGizmo_End)
        return;
    StopRoutine(_active_Routine);
    _isGizmo_End = true;
    // A wait of 0 goes straight to the fade, so a skip still hands back through the same path.
    _active_Routine = StartRoutine(Gizmo(0));
}

// With a timeOut of 3, the gizmo turns off and counts as ended at 3 s, but the callback runs at 4
// s, after the fade.
Routine HUD_Tutorial::Gizmo(float timeOut) {
    if (timeOut != 0)
        co_await Seconds(timeOut);
    StartGizmo_Animator->SetBool(tutorial_anim::kIsOn, false);
    _isGizmo_End = true;
    co_await Seconds(kGizmoFade);
    // The callback is moved out before it is called, so it can start the next hint, which stores a
    // new OnEnd, without that one being lost.
    if (Action<> end = std::exchange(OnEnd, nullptr))
        end();
    ShowGroup(StartGizmo_Animator, false);
    _active_Routine = {};
}

void HUD_Tutorial::Controlls_State(int state, Action<> onEnd, float /*timeOut*/) {
    OnEnd = std::move(onEnd);
    _isStateSkiped = false;
    ShowGroup(ControllsButs_Animator, true);
    // Steps are counted from 1: state 1 lights kSteps[0]. Another number shows the group with no
    // step lit.
    if (state >= 1 && state <= 3)
        StartRoutine(SetOnNextFrame(ControllsButs_Animator, kSteps[state - 1]));
}

void HUD_Tutorial::Controlls_State_Skip() {
    if (_isStateSkiped)
        return;
    StopRoutine(_active_Routine);
    for (const std::string_view step : kSteps)
        ControllsButs_Animator->SetBool(step, false);
    _isStateSkiped = true;
    _active_Routine = StartRoutine(EndControlls());
}

Routine HUD_Tutorial::EndControlls() {
    co_await Seconds(kHintFade);
    if (Action<> end = std::exchange(OnEnd, nullptr))
        end();
    ShowGroup(ControllsButs_Animator, false);
    _active_Routine = {};
}

void HUD_Tutorial::ChengControlls(Action<int> onNewControlls) {
    OnNewControlls = std::move(onNewControlls);
    // Scheme 1 is the starting choice and matches the second panel lit below; confirming without a
    // pick returns 1.
    _newControllsID = 1;
    _isChoiceClosing = false;
    ShowGroup(ChengControlls_Animator, true);
    StartRoutine(SetOnNextFrame(ChengControlls_Animator, tutorial_anim::kIsOn));
    StartRoutine(SetOnNextFrame(ChengControlls_Panel2, tutorial_anim::kIsOn));
}

void HUD_Tutorial::ChengControll_ID(int id) {
    _newControllsID = id;
    const Ref<Animator> panels[] = {ChengControlls_Panel1, ChengControlls_Panel2, ChengControlls_Panel3};
    for (int i = 0; i < 3; ++i)
        panels[i]->SetBool(tutorial_anim::kIsOn, i == id);
}

// Once, however often the confirmation is pressed while the choice closes.
void HUD_Tutorial::ChengControlls_Compleate() {
    if (std::exchange(_isChoiceClosing, true))
        return;
    StartRoutine(CloseChoice());
}

Routine HUD_Tutorial::CloseChoice() {
    ChengControlls_Animator->SetBool(tutorial_anim::kIsOn, false);
    co_await Seconds(kChoiceFade);
    ShowGroup(ChengControlls_Animator, false);
    if (Action<int> chosen = std::exchange(OnNewControlls, nullptr))
        chosen(_newControllsID);
}

} // namespace gm
