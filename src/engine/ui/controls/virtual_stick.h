#pragma once

#include "engine/ui/pointer.h"

namespace gm {

class Widget;

// An on-screen stick. A press anywhere on its widget pushes the knob from the middle of the base.
class VirtualStick : public PassiveComponent, public PointerHandler {
public:
    Ref<Widget> Base; // full deflection is at its edge
    Ref<Widget> Knob; // a centred child of the base
    float DeadZone = 0.08f;

    // No longer than 1; zero at rest.
    Vec2 Direction() const { return _direction; }
    float Horizontal() const { return _direction.x; }
    float Vertical() const { return _direction.y; }

    void OnDisable() override { Push({}); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnPointerUp(const PointerEvent&) override { Push({}); }
    bool TakesDrag(Vec2) const override { return true; }
    void OnDrag(const PointerEvent& event) override;

private:
    void Push(Vec2 direction);

    Vec2 _direction;
};

} // namespace gm
