#pragma once

#include "engine/ui/pointer.h"

namespace gm {

class Widget;

// Moves its content behind its own widget by drag, wheel and inertia, and eases it back from beyond either end.
// While it is disabled the player cannot scroll, but the setters still work.
class ScrollView : public Component, public PointerHandler {
public:
    Ref<Widget> Content; // a child
    bool Horizontal = false;
    bool Vertical = true;

    // Horizontally 0 is the left end; vertically 1 is the top. The setters move the content within the call.
    float HorizontalPosition() const { return PositionAlong(0); }
    float VerticalPosition() const { return PositionAlong(1); }
    void SetHorizontalPosition(float position) { SetPositionAlong(0, position); }
    void SetVerticalPosition(float position) { SetPositionAlong(1, position); }
    float PositionAlong(int axis) const;
    void SetPositionAlong(int axis, float position);
    // How far the content can move; 0 when it fits.
    float Travel(int axis) const;
    void StopMovement();

    void OnDisable() override;
    void OnLateFrame() override;
    void OnPointerDown(const PointerEvent&) override { StopMovement(); }
    bool TakesDrag(Vec2 travel) const override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent&) override { _dragging = false; }
    bool OnWheel(Vec2 notches) override;

private:
    bool Scrolls(int axis) const { return axis == 0 ? Horizontal : Vertical; }
    // How far the content has moved from showing its left or its top.
    float Scrolled(int axis) const;
    void ScrollTo(int axis, float scrolled);
    void Coast(int axis);

    bool _dragging = false;
    Vec2 _grip; // where the drag began, in this widget's space
    Vec2 _scrolledAtGrip;
    Vec2 _lastScrolled;
    Vec2 _velocity;  // units a second
    Vec2 _wheelToGo; // units
};

// Shows and sets a scroll view's position along one axis.
class ScrollBar : public Component, public PointerHandler {
public:
    Ref<ScrollView> View;
    Ref<Widget> Handle; // optional; a child, stretched over the share of the content that is in view
    int Axis = 0;

    // Reads back exactly as set, until the view moves by other means.
    float Value();
    void SetValue(float value);

    void OnLateFrame() override;
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    bool TakesDrag(Vec2) const override { return true; }
    void OnDrag(const PointerEvent& event) override;

private:
    float ShareInView() const;

    float _value = 0;
};

} // namespace gm
