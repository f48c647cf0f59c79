/*
 * Keeps an on/off state that a click flips while the control can act.
 */
#pragma once

#include "engine/ui/controls/control.h"

namespace gm {

class Toggle : public Control {
public:
    Event<bool> OnValueChanged;

    bool IsOn() const { return _on; }
    void SetOnSilently(bool on) { _on = on; }
    void SetOn(bool on) {
        // The state is stored first, so listeners already read the new one.
        if (std::exchange(_on, on) != on)
            OnValueChanged.Fire(on);
    }

    void OnPointerClick(const PointerEvent&) override {
        if (CanAct())
            SetOn(!_on);
    }

private:
    bool _on = false;
};

} // namespace gm
