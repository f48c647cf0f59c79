#pragma once

#include "engine/input/input.h"
#include "engine/ui/pointer.h"

namespace gm {

// Turns this frame's touches, hovering and wheel into calls on pointer handlers.
class PointerRouter {
public:
    void Dispatch();

    // The node whose handlers would get a press there.
    static Ref<Node> HandlerAt(Vec2 pixels);

private:
    struct Press {
        PointerEvent event;
        Ref<Node> pressed;
        Ref<Node> dragged;
        Ref<Node> under; // the nearest node with a handler, at the down
        bool travelled = false;
    };

    void Begin(const Touch& touch);
    void Move(Press& press);
    void End(const Press& press, bool cancelled);
    void Hover();
    void Scroll();

    std::vector<Press> _presses;
    Ref<Node> _hovered;
};

} // namespace gm
