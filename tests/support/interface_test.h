/*
 * Drives interface elements with injected touches, running frames after each so that the interface
 * has handled one before the next is sent. A drag is Press, MoveTo and Release with the same
 * finger number.
 */
#pragma once

#include "content/kit/ui/kit.h"
#include "engine/input/input.h"
#include "support/engine_test.h"

namespace gm {

// A test with an empty canvas, and a finger.
class InterfaceTest : public EngineTest {
protected:
    // In screen coordinates, as the touch functions take them.
    static Vec2 MiddleOf(const ui::ElementBase& element) { return element.widget().ScreenRect().Center(); }

    void Press(Vec2 place, int finger = 0) {
        Input::InjectTouchDown(finger, place);
        RunFrames();
    }

    void MoveTo(Vec2 place, int finger = 0) {
        Input::InjectTouchMove(finger, place);
        RunFrames();
    }

    void Release(Vec2 place, int finger = 0) {
        Input::InjectTouchUp(finger, place);
        RunFrames();
    }

    void Tap(Vec2 place) {
        Input::InjectTap(place);
        RunFrames(2);
    }

    // Created after the base classes, so the engine is already up when the node is made.
    ui::Element screen = ui::Screen(Node::Create("screen"));
};

} // namespace gm
