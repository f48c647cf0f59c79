#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace gm {

class Button;
class Tutorial_State;

// What every step of the map's, the garage's and the cards' tutorials has.
struct TutorialState {
    int StateID = 0;
    std::string PanelName; // the hint's template; empty: the hint on screen plays its next part
    RefList<Node> ListON, ListOFF;
    Ref<Button> ButToNext; // a press advances
};

// Shows a step's hint, listens to its button and switches its objects. Old hints are never destroyed: each template
// hides itself and stops blocking when "is_NEXT" takes it past its last part.
class TutorialSteps : public Component {
public:
    Ref<Node> PanelToInsert_Transform;

    virtual void OnClick_Button() = 0;

protected:
    void ShowHint(const TutorialState& state);
    // Also shows the hint beside the button.
    void ListenTo(const TutorialState& state);
    void FocusHintOn(Ref<Node> target);
    void ForgetButton();
    static void SwitchObjects(const TutorialState& state);

    Ref<Tutorial_State> _stateAnim;
    Ref<Button> _butToNext;
};

// The first record with that step, or null.
template <class State>
const State* FindStep(const std::vector<State>& states, int step) {
    for (const State& state : states) {
        if (state.StateID == step)
            return &state;
    }
    return nullptr;
}

} // namespace gm
