#pragma once

#include <span>

#include "engine/input/key.h"
#include "engine/math/vec.h"

namespace gm {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// A finger on the screen, or the mouse while its left button is down (id 0). Pixels, from the bottom left.
struct Touch {
    int Id = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position;
    Vec2 Delta; // since the last frame

    bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Cancelled; }
};

// Keys, touches and the wheel as they stand in this frame.
class Input {
public:
    static constexpr int kMouse = 0;

    static bool KeyPressed(Key key); // went down in this frame
    static bool KeyHeld(Key key);
    static bool KeyReleased(Key key);
    static bool BackReleased() { return KeyReleased(Key::Escape); }
    // Hides the key's press and release from whoever reads them later in this frame: the first to answer takes it.
    static void Consume(Key key);

    // In the order they began. A touch is listed once more in the frame it ends.
    static std::span<const Touch> Touches();
    // While off, a finger that lands beside another is ignored until it lifts. On at first.
    static bool MultiTouch();
    static void SetMultiTouch(bool on);

    // The first touch, or the mouse also while it only hovers.
    static Vec2 PointerPosition();
    static bool PointerPressed();
    static bool PointerHeld();
    static bool PointerReleased();
    static bool MouseHovers(); // the mouse is in the window with its button up
    static Vec2 Wheel();       // notches in this frame; +y is away from the user

    // Whether a widget that takes the pointer lies under the pointer, or under one touch.
    static bool IsPointerOverInterface();
    static bool IsPointerOverInterface(int touchId);

    // What the window, the lab and tests feed. It shows from the next frame on, in order; a press and its release
    // never share a frame, so that even the quickest tap is seen.
    static void InjectKey(Key key, bool down);
    static void InjectTouchDown(int id, Vec2 position);
    static void InjectTouchMove(int id, Vec2 position); // with the mouse's button up, it hovers
    static void InjectTouchUp(int id, Vec2 position);
    static void InjectTap(Vec2 position); // takes two frames
    static void InjectWheel(Vec2 notches);
    static void InjectMouseLeft();
    static void InjectFocusLoss(); // cancels every touch and drops every key, without a release

    // The engine calls it once a frame.
    static void Advance();
};

} // namespace gm
