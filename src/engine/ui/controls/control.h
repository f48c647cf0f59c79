#pragma once

#include "engine/ui/pointer.h"

namespace gm {

// What buttons, toggles and sliders share. How they look in each state is up to another component.
class Control : public PassiveComponent, public PointerHandler {
public:
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Interactable, and so is every group above it.
    bool CanAct() const;

    bool IsPressed() const { return _pressCount > 0; }
    bool IsHovered() const { return _hovered; }

    void OnPointerDown(const PointerEvent&) override { ++_pressCount; }
    void OnPointerUp(const PointerEvent&) override { _pressCount = std::max(_pressCount - 1, 0); }
    void OnPointerEnter() override { _hovered = true; }
    void OnPointerExit() override { _hovered = false; }

private:
    bool _interactable = true;
    bool _hovered = false;
    int _pressCount = 0;
};

} // namespace gm
