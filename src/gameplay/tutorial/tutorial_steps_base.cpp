#include "gameplay/tutorial/tutorial_steps_base.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "gameplay/tutorial/tutorial_hint_parts.h"

namespace gm {

void TutorialSteps::ShowHint(const TutorialState& state) {
    if (state.PanelName.empty()) {
        if (_stateAnim)
            _stateAnim->SetNextState();
        return;
    }
    const Template hint = Templates::Load(state.PanelName);
    if (!hint) {
        Log::Error("there is no tutorial hint \"{}\" for step {}", state.PanelName, state.StateID);
        return;
    }
    // A step with a hint of its own puts the last one away, which may not have played all its parts.
    if (_stateAnim)
        _stateAnim->node().SetActive(false);
    Node& panel = hint.Instantiate(PanelToInsert_Transform ? PanelToInsert_Transform : Ref<Node>(node()));
    panel.SetActive(true);
    _stateAnim = panel.GetInChildren<Tutorial_State>(Include::Inactive);
    // A hint that steps aside for a while comes back at the part it showed.
    if (_stateAnim && _stateAnim->StateAnimator)
        _stateAnim->StateAnimator->RetainsState = true;
}

void TutorialSteps::ListenTo(const TutorialState& state) {
    FocusHintOn(state.ButToNext ? Ref<Node>(state.ButToNext->node()) : nullptr);
    if (!state.ButToNext)
        return;
    _butToNext = state.ButToNext;
    _butToNext->OnClick.Add(this, &TutorialSteps::OnClick_Button);
}

void TutorialSteps::FocusHintOn(Ref<Node> target) {
    if (_stateAnim)
        _stateAnim->Focus = std::move(target);
}

void TutorialSteps::ForgetButton() {
    if (const Ref<Button> button = std::exchange(_butToNext, nullptr))
        button->OnClick.RemoveAllOf(this);
}

void TutorialSteps::SwitchObjects(const TutorialState& state) {
    for (const Ref<Node>& item : state.ListOFF) {
        if (item)
            item->SetActive(false);
    }
    for (const Ref<Node>& item : state.ListON) {
        if (item)
            item->SetActive(true);
    }
}

} // namespace gm
