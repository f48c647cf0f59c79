/*
 * Follows each touch from down to up and turns it into presses, clicks, drags and drops, after
 * settling what is hovered and before passing on the wheel. A press remembers its nodes between
 * frames, and handlers may destroy these at any call, so calls go through Send, which skips a node
 * that is gone. Events that finish something also reach hidden handlers, so that whoever saw the
 * start can see the end.
 */
#include "engine/ui/pointer_router.h"

#include "engine/scene/node.h"
#include "engine/ui/interface.h"
#include "engine/ui/world_pointer.h"

namespace gm {
namespace {

// In a window 1440 pixels high this is 20 pixels.
constexpr float kDragThreshold = 10.0f / 720; // of the window's height

enum class Reach { Live, HiddenToo };

// A handler may hide or destroy anything, so each is checked just before its turn.
template <class Call>
void Send(Ref<Node> node, Call call, Reach reach = Reach::Live) {
    if (!node)
        return;
    for (const Ref<Component>& component : node->GetAll<Component>()) {
        // A null pointer casts to null, so one test covers both a missing component and one that
        // handles no pointer.
        auto* handler = dynamic_cast<PointerHandler*>(component.Get());
        if (handler && (component->IsLive() || reach == Reach::HiddenToo))
            Guarded("a pointer handler", [&] { call(*handler); });
    }
}

// The nearest node, from `start` upwards, with a handler that says yes.
template <class Question>
Ref<Node> Bubble(Ref<Node> start, Question ask) {
    for (Ref<Node> node = start; node; node = node->Parent()) {
        bool yes = false;
        // Once one handler has said yes, the others on the node are not asked.
        Send(node, [&](PointerHandler& handler) { yes = yes || ask(handler); });
        // The question itself may have destroyed the node, and then there is no parent to go on
        // to.
        if (yes || !node)
            return node;
    }
    return nullptr;
}

} // namespace

Ref<Node> PointerRouter::HandlerAt(Vec2 pixels) {
    const Ref<Widget> hit = Interface::HitTest(pixels);
    // The world is tried only if no widget was hit. A widget without handlers above it still hides
    // the world behind it.
    return Bubble(hit ? Ref<Node>(hit->node()) : WorldPointer::Pick(pixels), [](PointerHandler&) { return true; });
}

void PointerRouter::Dispatch() {
    Hover();
    for (const Touch& touch : Input::Touches()) {
        if (touch.Phase == TouchPhase::Began)
            Begin(touch);
        // Looked up after Begin, so a touch that starts and ends within one frame gets both its
        // down and its up. A touch that began on no handler has no press and is passed over until
        // it ends.
        const auto press = std::ranges::find(_presses, touch.Id, [](const Press& each) { return each.event.Id; });
        if (press == _presses.end())
            continue;

        press->event.Position = touch.Position;
        press->event.Delta = touch.Delta;
        // Before End, so that the last movement can still turn the press into a drag instead of a
        // click.
        if (touch.Delta != Vec2::Zero)
            Move(*press);
        if (touch.IsOver()) {
            End(*press, touch.Phase == TouchPhase::Cancelled);
            _presses.erase(press);
        }
    }
    Scroll();
}

void PointerRouter::Begin(const Touch& touch) {
    const Ref<Node> target = HandlerAt(touch.Position);
    if (!target)
        return;
    const PointerEvent event{.Id = touch.Id, .Position = touch.Position, .PressPosition = touch.Position};
    _presses.push_back({.event = event, .pressed = target, .under = target});
    Send(target, [&](PointerHandler& handler) { handler.OnPointerDown(event); });
}

void PointerRouter::Move(Press& press) {
    const PointerEvent& event = press.event;
    const Vec2 travel = event.Position - event.PressPosition;
    if (!press.travelled && travel.Length() >= kDragThreshold * Interface::ScreenSize().y) {
        // Set whether or not anyone takes the drag, so TakesDrag is asked once per press.
        press.travelled = true;
        press.dragged = Bubble(press.under, [travel](PointerHandler& handler) { return handler.TakesDrag(travel); });
        if (press.dragged && press.dragged != press.pressed) {
            // The robbed node gets its up now. With pressed empty, End sends it no second one.
            const Ref<Node> robbed = std::exchange(press.pressed, nullptr);
            Send(robbed, [&](PointerHandler& handler) { handler.OnPointerUp(event); }, Reach::HiddenToo);
        }
        Send(press.dragged, [&](PointerHandler& handler) { handler.OnDragBegin(event); });
    }
    Send(press.dragged, [&](PointerHandler& handler) { handler.OnDrag(event); });
}

void PointerRouter::End(const Press& press, bool cancelled) {
    const PointerEvent& event = press.event;
    // Found before the up is sent, since that handler may hide or move things. A cancelled touch
    // is over nothing: it brings no click and no drop, but still the up and the end of a drag.
    const Ref<Node> over = cancelled ? nullptr : HandlerAt(event.Position);
    Send(press.pressed, [&](PointerHandler& handler) { handler.OnPointerUp(event); }, Reach::HiddenToo);
    if (!press.dragged) {
        // A press that travelled over a node without a widget does not click it; on a widget it
        // still clicks if it ends on the same node.
        const bool turnedTheWorld = press.travelled && over && !over->Get<Widget>();
        if (over == press.pressed && !turnedTheWorld)
            Send(over, [&](PointerHandler& handler) { handler.OnPointerClick(event); });
        return;
    }
    // A list that was dragged carries its own entries along: that is no drop on them.
    if (over && !over->IsWithin(*press.dragged))
        Send(over, [&](PointerHandler& handler) { handler.OnDrop(event); });
    Send(press.dragged, [&](PointerHandler& handler) { handler.OnDragEnd(event); }, Reach::HiddenToo);
}

void PointerRouter::Hover() {
    const bool hasPointer = Input::MouseHovers() || !Input::Touches().empty();
    const Ref<Node> now = hasPointer ? HandlerAt(Input::PointerPosition()) : nullptr;
    if (now == _hovered)
        return;
    // The new node is stored before any handler runs, and the exit comes before the enter.
    Send(std::exchange(_hovered, now), [](PointerHandler& handler) { handler.OnPointerExit(); }, Reach::HiddenToo);
    Send(now, [](PointerHandler& handler) { handler.OnPointerEnter(); });
}

void PointerRouter::Scroll() {
    const Vec2 notches = Input::Wheel();
    if (notches == Vec2::Zero)
        return;
    Bubble(HandlerAt(Input::PointerPosition()),
           [notches](PointerHandler& handler) { return handler.OnWheel(notches); });
}

} // namespace gm
