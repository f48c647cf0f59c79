#pragma once

#include "engine/ui/controls/control.h"

namespace gm {

class Button : public Control {
public:
    // Content wires its listeners to OnClickWired, which fires first; the game's code uses OnClick, and may Clear it.
    Event<> OnClickWired;
    Event<> OnClick;

    // As if the player had clicked: nothing happens while it is hidden or not interactable.
    void Click() {
        if (!IsLive() || !CanAct())
            return;
        OnClickWired.Fire();
        OnClick.Fire();
    }

    void OnPointerClick(const PointerEvent&) override { Click(); }
};

} // namespace gm
