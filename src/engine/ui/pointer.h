#pragma once

#include "engine/core/event.h"
#include "engine/math/vec.h"
#include "engine/scene/component.h"

namespace gm {

struct PointerEvent {
    int Id = 0;    // the touch's
    Vec2 Position; // window pixels from the bottom left
    Vec2 Delta;    // since the last frame
    Vec2 PressPosition;
};

// Derive a component from this as well to hear the pointer on its widget. An event goes to the handlers of the nearest
// node that has any, from the widget that was hit upwards.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    // To whoever took the down, wherever the pointer is now and even if hidden meanwhile.
    virtual void OnPointerUp(const PointerEvent&) {}
    // After the up, when the pointer is still over the widget and nothing else has dragged it away.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}

    // Asked upwards once a press has travelled a little. An ancestor that says yes takes the press away.
    virtual bool TakesDrag(Vec2 /*travel*/) const { return false; }
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}
    // Something else's drag ended over this widget.
    virtual void OnDrop(const PointerEvent&) {}

    // Asked upwards until one says that it used the notches.
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }

protected:
    ~PointerHandler() = default;
};

// The pointer as events, for wiring: a pedal that acts while it is held. It may share a node with a Button.
class PointerEvents : public PassiveComponent, public PointerHandler {
public:
    Event<> Down, Up, Click, Enter, Exit;

private:
    void OnPointerDown(const PointerEvent&) override { Down.Fire(); }
    void OnPointerUp(const PointerEvent&) override { Up.Fire(); }
    void OnPointerClick(const PointerEvent&) override { Click.Fire(); }
    void OnPointerEnter() override { Enter.Fire(); }
    void OnPointerExit() override { Exit.Fire(); }
};

} // namespace gm
