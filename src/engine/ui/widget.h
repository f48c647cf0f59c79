#pragma once

#include "engine/scene/component.h"
#include "engine/ui/geometry.h"

namespace gm {

class Canvas;
class ClipRect;
class DrawList;
class LayoutSize;
class Widget;
class WidgetGroup;

// What a widget asks of a layout along one axis.
struct SizeWish {
    float Min = 0;
    float Preferred = 0;
    float Flexible = 0; // its share of the room left over
};

// A component that draws in its widget's rectangle, or gives it a size. Axis 0 is x, and is settled before y.
class WidgetPart : public PassiveComponent {
public:
    Widget& widget() const;

    virtual void Draw(DrawList&, const Rect&) {}
    // The size of what it holds, for a widget that fits its content.
    virtual SizeWish MeasureContent(int /*axis*/) { return {}; }
    virtual void ArrangeChildren(int /*axis*/) {}

    void OnCreate() override;
    void OnEnable() override { InvalidateLayout(); }
    void OnDisable() override { InvalidateLayout(); }

protected:
    void InvalidateLayout() const;
};

// A node's rectangle in the interface, in canvas units with y up. Every node from a canvas down needs one.
//
// The anchors are two points of the parent's rectangle, as fractions. The pivot, a point of this rectangle, lies at
// Position() from them; the node turns and scales about it. Where the anchors are apart, the widget stretches.
class Widget final : public PassiveComponent {
public:
    // It stops the pointer even without a handler, as a panel's background does.
    bool BlocksPointer = false;
    // For animation: these move and scale it on top of its place, which a layout may be writing.
    Vec2 Offset;
    float Zoom = 1;

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    // Both anchors and the pivot at one point.
    void AnchorTo(Vec2 point);
    void Stretch(Insets margins = {});
    void StretchAlong(int axis, float lowMargin, float highMargin);

    // The anchored position, which is the node's local position. In a layout: from the parent's top left corner.
    Vec2 Position() const;
    void SetPosition(Vec2 position);

    // The size it really has now.
    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    // Along a stretched axis, this is added to the span between the anchors.
    void SetSize(Vec2 size);
    Vec2 OwnSize() const { return _size; }
    // Takes the size of its label or layout instead.
    void SetFitsContent(bool width, bool height);
    bool FitsContent(int axis) const { return _fits[axis]; }

    // In window pixels from the bottom left. A node's world position means nothing in the interface: use these.
    Rect ScreenRect() const;
    Vec2 ScreenPosition() const { return ToScreen().Origin; }
    void SetScreenPosition(Vec2 pixels);
    Vec2 ScreenToLocal(Vec2 pixels) const { return ToScreen().Inverse() * pixels; }
    Affine ToScreen() const;
    Rect LocalRect() const { return RectOfSize(Size()); } // round the pivot

    Widget* Parent() const; // null for a canvas
    // Carries out pending layout now. The getters above do so themselves.
    void UpdateLayout() const;
    void InvalidateLayout();

    void OnEnable() override { InvalidateLayout(); }
    void OnDisable() override { InvalidateLayout(); }
    void OnParentChanged() override { InvalidateLayout(); }
    void OnChildrenChanged() override { InvalidateLayout(); }

private:
    friend class Layout;
    friend class WidgetWalk;

    // The node's other components that matter here, looked up once.
    struct Siblings {
        RefList<WidgetPart> parts;
        RefList<Component> handlers;
        Ref<Canvas> canvas;
        Ref<WidgetGroup> group;
        Ref<ClipRect> clip;
        Ref<LayoutSize> layoutSize;
        int componentCount = -1;
    };

    const Siblings& siblings() const;
    Widget* ShownChild(int index) const;
    Widget& Root() const;
    Rect RectOfSize(Vec2 size) const { return {-_pivot * size, (Vec2::One - _pivot) * size}; }
    Vec2 SizeWithin(Vec2 parentSize) const;
    Vec2 SettledSize() const;
    Affine ToParent(const Rect& parentRect) const;
    void Measure(int axis);
    void Arrange(int axis);

    Vec2 _anchorMin = anchor::kCenter;
    Vec2 _anchorMax = anchor::kCenter;
    Vec2 _pivot = anchor::kCenter;
    Vec2 _size{100, 100};
    bool _fits[2] = {};

    SizeWish _wish[2];
    Vec2 _givenSize; // by the parent's layout
    bool _inLayout = false;
    bool _layoutStale = true; // counts on a root only
    mutable Siblings _siblings;
};

// Fades a widget with everything below it, and switches their input.
class WidgetGroup : public PassiveComponent {
public:
    float Alpha = 1;          // at 0 nothing is drawn or hit
    bool TakesPointer = true; // off: the pointer passes through
    bool Interactable = true; // off: controls stop the pointer but do not act
};

// Cuts off what its widget's descendants draw, and where they can be hit, at its rectangle.
class ClipRect : public PassiveComponent {};

} // namespace gm
