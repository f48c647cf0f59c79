#pragma once

#include "engine/input/key.h"
#include "engine/math/vec.h"

namespace gm {

// Where a driver's keys and pointer go. Points are the engine's pixels, from the bottom left; the pointer is the mouse
// with its left button, which the game takes for a finger. What is sent shows in a later frame.
class InputSink {
public:
    virtual ~InputSink() = default;

    virtual void SendKey(Key key, bool down) = 0;
    virtual void SendPointerDown(Vec2 point) = 0;
    virtual void SendPointerMove(Vec2 point) = 0;
    virtual void SendPointerUp(Vec2 point) = 0;
};

// Straight into the engine's input, as a window would feed it: the sink of the lab's own runs and of the tests.
InputSink& InjectedInput();

} // namespace gm
