/*
 * Turns raw happenings into input that holds still for a frame. The Inject functions only queue;
 * Advance clears what lasted one frame, then applies the queue in order until a happening would
 * hide an earlier one, which waits for the next Advance with all behind it. The queries read the
 * resulting state, which the game can alter in between only through Consume and SetMultiTouch.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <vector>

#include "engine/core/global.h"
#include "engine/ui/interface.h"

namespace gm {
namespace {

struct Happening {
    enum class Kind { KeyDown, KeyUp, TouchDown, TouchMove, TouchUp, Wheel, MouseLeft, FocusLoss };
    Kind kind;
    int id = 0; // of the key or the touch
    // A position for touches, notches for the wheel, unused for the other kinds.
    Vec2 value;
};
using Kind = Happening::Kind;
using Keys = std::bitset<static_cast<size_t>(Key::Count)>;

// held and touches carry over between frames, while pressed, released and wheel describe one
// frame. Touches stay in the order they landed, and the first one stands for the pointer.
struct InputState {
    std::deque<Happening> queue;
    Keys held;
    Keys pressed;
    Keys released;
    std::vector<Touch> touches;
    bool multiTouch = true;
    bool mouseInside = false;
    Vec2 pointer;
    Vec2 wheel;

    // The pointer leads into the vector, so it is good only until a touch is added or erased.
    Touch* Find(int id) {
        const auto found = std::ranges::find(touches, id, &Touch::Id);
        return found != touches.end() ? &*found : nullptr;
    }

    void ForgetLastFrame() {
        pressed.reset();
        released.reset();
        wheel = {};
        // A touch that is over stays listed for the frame in which it ended, so that the game can
        // see it.
        std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
        for (Touch& touch : touches)
            touch = {touch.Id, TouchPhase::Stationary, touch.Position, {}};
    }

    // It would hide something that happened earlier in this frame.
    bool MustWait(const Happening& next) {
        // A key that goes down and up between two frames is pressed in one frame and released in
        // the next; applied together, held would never show it.
        switch (next.kind) {
        case Kind::KeyDown:
        case Kind::KeyUp: return pressed[next.id] || released[next.id];
        case Kind::TouchDown:
        case Kind::TouchMove:
        case Kind::TouchUp: {
            const Touch* touch = Find(next.id);
            // A move would overwrite Began with Moved. A new touch under the id of one just over
            // would be refused by Apply, so it waits until the old one is forgotten.
            return touch && (touch->Phase == TouchPhase::Began || touch->IsOver());
        }
        default: return false;
        }
    }

    void SetKey(int key, bool down) {
        // Repeated downs of a held key set pressed just once, and an up for a key not held, as
        // after a focus loss, does nothing.
        if (held[key] == down)
            return;
        held[key] = down;
        (down ? pressed : released)[key] = true;
    }

    void Move(int id, Vec2 position) {
        Touch* touch = Find(id);
        // With no touch of its own the mouse is hovering, and the pointer follows it here;
        // otherwise Advance takes the pointer from the first touch.
        if (!touch && id == Input::kMouse) {
            mouseInside = true;
            pointer = position;
        }
        // A move to the same place leaves the phase alone. Otherwise the deltas of one frame add
        // up: from x 0 to 3 and then to 5 gives 3 + 5 - 3 = 5.
        if (!touch || touch->Position == position)
            return;
        *touch = {id, TouchPhase::Moved, position, touch->Delta + position - touch->Position};
    }

    void Apply(const Happening& next) {
        switch (next.kind) {
        case Kind::KeyDown:
        case Kind::KeyUp: return SetKey(next.id, next.kind == Kind::KeyDown);
        case Kind::TouchDown:
            // A refused touch is dropped, and its later up finds no touch and is ignored.
            if (Find(next.id) || (!multiTouch && !touches.empty()))
                return;
            return touches.push_back({next.id, TouchPhase::Began, next.value, {}});
        case Kind::TouchMove: return Move(next.id, next.value);
        case Kind::TouchUp:
            if (!Find(next.id))
                return;
            // Moving first brings the last stretch into Position and Delta; Ended must come
            // second, since Move sets Moved.
            Move(next.id, next.value);
            Find(next.id)->Phase = TouchPhase::Ended;
            return;
        case Kind::Wheel: wheel += next.value; return;
        case Kind::MouseLeft: mouseInside = false; return;
        case Kind::FocusLoss:
            // These keys do not show up as released.
            held.reset();
            for (Touch& touch : touches)
                touch.Phase = TouchPhase::Cancelled;
            return;
        }
    }
};

InputState& State() {
    // As a Global, the state with its queue starts empty again for the next engine.
    static Global<InputState> state;
    return *state;
}

void Enqueue(Kind kind, int id = 0, Vec2 value = {}) {
    State().queue.push_back({kind, id, value});
}

} // namespace

bool Input::KeyPressed(Key key) {
    return State().pressed[static_cast<size_t>(key)];
}
bool Input::KeyHeld(Key key) {
    return State().held[static_cast<size_t>(key)];
}
bool Input::KeyReleased(Key key) {
    return State().released[static_cast<size_t>(key)];
}

// Hides the key's change from whoever asks later in this frame; KeyHeld still answers as before.
void Input::Consume(Key key) {
    State().pressed[static_cast<size_t>(key)] = false;
    State().released[static_cast<size_t>(key)] = false;
}

std::span<const Touch> Input::Touches() {
    return State().touches;
}
bool Input::MultiTouch() {
    return State().multiTouch;
}
void Input::SetMultiTouch(bool on) {
    State().multiTouch = on;
}

Vec2 Input::PointerPosition() {
    return State().pointer;
}
bool Input::PointerPressed() {
    // Only the oldest touch counts, so a second finger landing does not press the pointer.
    return !Touches().empty() && Touches().front().Phase == TouchPhase::Began;
}
bool Input::PointerHeld() {
    return !Touches().empty() && !Touches().front().IsOver();
}
bool Input::PointerReleased() {
    return !Touches().empty() && Touches().front().IsOver();
}
bool Input::MouseHovers() {
    // A touch under the mouse's own id also ends hovering, until it leaves the list.
    return State().mouseInside && Touches().empty();
}
Vec2 Input::Wheel() {
    return State().wheel;
}

bool Input::IsPointerOverInterface() {
    // With no touch and the mouse outside, the position is a leftover from earlier and must not
    // hit anything.
    return (MouseHovers() || !Touches().empty()) && Interface::HitTest(PointerPosition());
}

bool Input::IsPointerOverInterface(int touchId) {
    const Touch* touch = State().Find(touchId);
    return touch && Interface::HitTest(touch->Position);
}

void Input::InjectKey(Key key, bool down) {
    Enqueue(down ? Kind::KeyDown : Kind::KeyUp, static_cast<int>(key));
}
void Input::InjectTouchDown(int id, Vec2 position) {
    Enqueue(Kind::TouchDown, id, position);
}
void Input::InjectTouchMove(int id, Vec2 position) {
    Enqueue(Kind::TouchMove, id, position);
}
void Input::InjectTouchUp(int id, Vec2 position) {
    Enqueue(Kind::TouchUp, id, position);
}
void Input::InjectWheel(Vec2 notches) {
    Enqueue(Kind::Wheel, 0, notches);
}
void Input::InjectMouseLeft() {
    Enqueue(Kind::MouseLeft);
}
void Input::InjectFocusLoss() {
    Enqueue(Kind::FocusLoss);
}

void Input::InjectTap(Vec2 position) {
    // Both go into the queue at once, but the release waits behind Began, so a tap takes two calls
    // of Advance.
    InjectTouchDown(kMouse, position);
    InjectTouchUp(kMouse, position);
}

void Input::Advance() {
    InputState& state = State();
    // Has to come first: MustWait would otherwise judge by last frame's changes and hold the queue
    // back for good.
    state.ForgetLastFrame();
    while (!state.queue.empty() && !state.MustWait(state.queue.front())) {
        state.Apply(state.queue.front());
        state.queue.pop_front();
    }
    // When the last touch goes, the pointer stays where it was.
    if (!state.touches.empty())
        state.pointer = state.touches.front().Position;
}

} // namespace gm
