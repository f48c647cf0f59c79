/*
 * Treats scrolling along each axis as one distance, 0 at the left or top and Travel at the far
 * end, read by Scrolled and written by ScrollTo. During a drag OnDrag places the content and
 * OnLateFrame only measures its speed; afterwards Coast spends that speed and the wheel's
 * remaining distance, and pulls the content back from beyond an end. A scroll bar works through
 * its view's PositionAlong and SetPositionAlong.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/ui/widget.h"

namespace gm {
namespace {

// Shares are for one frame.
constexpr float kSpeedKept = 0.955f;
constexpr float kSpeedKeptBeyondEnd = 0.6f;
constexpr float kReturnShare = 0.2f;
constexpr float kWheelShare = 0.3f;
constexpr float kSpeedSmoothing = 0.4f;

constexpr float kStretch = 0.3f; // how much of a drag beyond an end the content follows
constexpr float kUnitsPerNotch = 110;
constexpr float kRestSpeed = 8;
constexpr float kSnapDistance = 0.2f;
// Smaller differences between the bar's value and the view's position count as rounding.
constexpr float kSameValue = 1e-4f;

// Moving the content this way along each axis scrolls on.
constexpr Vec2 kOnward{-1, 1};

} // namespace

float ScrollView::Travel(int axis) const {
    return std::max(0.0f, Content->Size()[axis] - Content->Parent()->Size()[axis]);
}

// Finds the content's top left corner relative to the view's. With y upwards, a corner 150 above
// the view's top means 150 scrolled; along x, a corner at -150 means the same.
float ScrollView::Scrolled(int axis) const {
    const Vec2 viewSize = Content->Parent()->Size();
    const Vec2 reference = Content->AnchorMin() + (Content->AnchorMax() - Content->AnchorMin()) * Content->Pivot();
    const Vec2 pivot = (reference - anchor::kTopLeft) * viewSize + Content->Position();
    const Vec2 corner = pivot + Content->LocalRect().At(anchor::kTopLeft);
    return corner[axis] * kOnward[axis];
}

void ScrollView::ScrollTo(int axis, float scrolled) {
    Vec2 position = Content->Position();
    // Moves by the difference only, so anchors and pivot need no undoing.
    position[axis] += (scrolled - Scrolled(axis)) * kOnward[axis];
    Content->SetPosition(position);
}

float ScrollView::PositionAlong(int axis) const {
    const float travel = Travel(axis);
    const float share = travel > 0 ? Scrolled(axis) / travel : 0;
    // The vertical position runs upwards: with a travel of 600, 150 scrolled gives 1 - 0.25 =
    // 0.75. Content that fits reads 0 across and 1 down.
    return axis == 0 ? share : 1 - share;
}

void ScrollView::SetPositionAlong(int axis, float position) {
    // Otherwise inertia or a pending wheel step would carry the content off the position just set.
    StopMovement();
    ScrollTo(axis, Travel(axis) * (axis == 0 ? position : 1 - position));
}

void ScrollView::StopMovement() {
    _velocity = _wheelToGo = {};
}

void ScrollView::OnDisable() {
    StopMovement();
    // A drag cut short here is over for good: OnDrag ignores the rest of it.
    _dragging = false;
}

void ScrollView::OnLateFrame() {
    for (const int axis : {0, 1}) {
        if (!Content || !Scrolls(axis))
            continue;
        if (!_dragging) {
            Coast(axis);
            continue;
        }
        const float scrolled = Scrolled(axis);
        const float speed = (scrolled - std::exchange(_lastScrolled[axis], scrolled)) / Time::UnscaledDelta();
        // Blending evens out single frames, and lets the speed fade if the pointer rests before it
        // lets go.
        _velocity[axis] = Lerp(_velocity[axis], speed, kSpeedSmoothing);
    }
}

void ScrollView::Coast(int axis) {
    const float before = Scrolled(axis);
    // 110 units to go give a step of 33 and leave 77; the last bit under one unit is taken whole,
    // so that it ends.
    const float wheelStep = _wheelToGo[axis] * (std::abs(_wheelToGo[axis]) < 1 ? 1 : kWheelShare);
    _wheelToGo[axis] -= wheelStep;
    float scrolled = before + wheelStep + _velocity[axis] * Time::UnscaledDelta();

    // Negative before the start, positive past the end, otherwise 0. From 50 beyond, 10 are taken
    // back in this frame; the last 0.2 go at once.
    const float beyond = scrolled - Clamp(scrolled, 0, Travel(axis));
    scrolled -= beyond * (std::abs(beyond) < kSnapDistance ? 1 : kReturnShare);
    _velocity[axis] *= beyond != 0 ? kSpeedKeptBeyondEnd : kSpeedKept;
    if (std::abs(_velocity[axis]) < kRestSpeed)
        _velocity[axis] = 0;
    if (scrolled != before)
        ScrollTo(axis, scrolled);
}

bool ScrollView::TakesDrag(Vec2 travel) const {
    // The larger part of the movement picks the axis; equal parts count as vertical.
    const int axis = std::abs(travel.x) > std::abs(travel.y) ? 0 : 1;
    if (!Content || Scrolls(axis))
        return bool(Content);
    // A drag across this view is left to a view above it, if there is one.
    const Ref<Node> parent = node().Parent();
    return !parent || !parent->GetInParents<ScrollView>();
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    StopMovement();
    _dragging = true;
    // The grip lies where the pointer was before this event's movement, so OnDrag makes up for
    // that distance too. It is in the space of the parent, which the content's own movement leaves
    // alone.
    _grip = Content->Parent()->ScreenToLocal(event.Position - event.Delta);
    _lastScrolled = _scrolledAtGrip = {Scrolled(0), Scrolled(1)};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_dragging)
        return;
    // Measured from the grip and not from the last event, so the resistance beyond an end does not
    // pile up.
    const Vec2 wanted = _scrolledAtGrip + (Content->Parent()->ScreenToLocal(event.Position) - _grip) * kOnward;
    for (const int axis : {0, 1}) {
        // With a travel of 600, a wanted 700 gives 630.
        if (Scrolls(axis))
            ScrollTo(axis, Lerp(Clamp(wanted[axis], 0, Travel(axis)), wanted[axis], kStretch));
    }
}

bool ScrollView::OnWheel(Vec2 notches) {
    const int axis = Vertical ? 1 : 0;
    if (!Content || Travel(axis) <= 0)
        return false;
    const float onward = axis == 0 ? notches.x - notches.y : -notches.y;
    const float scrolled = Scrolled(axis);
    // Leftover inertia would carry the content past the wheel's target.
    _velocity = {};
    // Notches add up to one target, held within the ends: at 500 of 600, one notch onward aims at
    // 610, so 100 remain to go.
    _wheelToGo[axis] = Clamp(scrolled + _wheelToGo[axis] + onward * kUnitsPerNotch, 0, Travel(axis)) - scrolled;
    return true;
}

// Follows the view only when it differs noticeably, so a value that was set is not replaced by its
// rounded echo. While the content fits, the last value stays.
float ScrollBar::Value() {
    if (View && View->Travel(Axis) > 0) {
        const float actual = Clamp01(View->PositionAlong(Axis));
        if (std::abs(actual - _value) > kSameValue)
            _value = actual;
    }
    return _value;
}

void ScrollBar::SetValue(float value) {
    _value = Clamp01(value);
    if (View)
        View->SetPositionAlong(Axis, _value);
}

float ScrollBar::ShareInView() const {
    constexpr float kSmallestHandle = 0.1f;
    if (!View || View->Travel(Axis) <= 0)
        return 1;
    // Content of 1000 in a view of 400 gives 1 - 600 / 1000 = 0.4.
    return std::max(kSmallestHandle, 1 - View->Travel(Axis) / View->Content->Size()[Axis]);
}

void ScrollBar::OnLateFrame() {
    if (!Handle)
        return;
    const float share = ShareInView();
    Vec2 min = Vec2::Zero;
    Vec2 max = Vec2::One;
    // A share of 0.4 at value 0.5 spans 0.3 to 0.7; at value 1 it ends exactly at 1.
    min[Axis] = Value() * (1 - share);
    max[Axis] = min[Axis] + share;
    Handle->node().SetActive(share < 1);
    if (min != Handle->AnchorMin() || max != Handle->AnchorMax())
        Handle->SetAnchors(min, max);
}

void ScrollBar::OnDrag(const PointerEvent& event) {
    if (View && !View->IsEnabled())
        return;
    const Widget& track = *node().Get<Widget>();
    const Rect rect = track.LocalRect();
    // The handle's middle goes to the pointer, so half a handle is unusable at each end: on a
    // track from 0 to 200 with a share of 0.4, the values run from 40 to 160.
    const float halfHandle = rect.Size()[Axis] * ShareInView() / 2;
    SetValue(InverseLerp(rect.Min[Axis] + halfHandle, rect.Max[Axis] - halfHandle,
                         track.ScreenToLocal(event.Position)[Axis]));
}

} // namespace gm
