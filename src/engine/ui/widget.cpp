/*
 * Works out the sizes and places of nested interface rectangles. Setters that affect layout mark
 * the root stale, and the next getter that needs a settled size runs the pending pass over the
 * whole tree. The pass measures from the children up and arranges from the parents down, first
 * along x and then along y. Final sizes and transforms are not stored: each request derives them
 * through the chain of parents from anchors, wishes and the sizes that layouts gave.
 */
#include "engine/ui/widget.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"

namespace gm {

Widget& WidgetPart::widget() const {
    return node().GetOrAdd<Widget>();
}

void WidgetPart::OnCreate() {
    // Called for its effect: it adds the widget if the node has none.
    widget();
}

void WidgetPart::InvalidateLayout() const {
    // Get, not GetOrAdd: a mere notice must not add a widget.
    if (const Ref<Widget> own = node().Get<Widget>())
        own->InvalidateLayout();
}

void Widget::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    InvalidateLayout();
}

void Widget::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    InvalidateLayout();
}

void Widget::AnchorTo(Vec2 point) {
    _pivot = point;
    SetAnchors(point, point);
}

void Widget::Stretch(Insets margins) {
    StretchAlong(0, margins.Left, margins.Right);
    StretchAlong(1, margins.Bottom, margins.Top);
}

void Widget::StretchAlong(int axis, float lowMargin, float highMargin) {
    _anchorMin[axis] = 0;
    _anchorMax[axis] = 1;
    // In a parent 100 wide, margins 10 and 20 make the size -30, so the width is 70. With the
    // pivot at 0.5 the position is -5: the pivot lies at 45 and the rectangle spans 10 to 80. The
    // position depends on the pivot, so set the pivot first.
    _size[axis] = -lowMargin - highMargin;
    _fits[axis] = false;
    Vec3 position = node().LocalPosition();
    position[axis] = Lerp(lowMargin, -highMargin, _pivot[axis]);
    node().SetLocalPosition(position);
    InvalidateLayout();
}

Vec2 Widget::Position() const {
    UpdateLayout();
    return node().LocalPosition().XY();
}

void Widget::SetPosition(Vec2 position) {
    node().SetLocalPosition({position.x, position.y, 0});
}

Vec2 Widget::Size() const {
    UpdateLayout();
    return SettledSize();
}

void Widget::SetSize(Vec2 size) {
    // Setting the same size again costs no layout pass.
    if (std::exchange(_size, size) != size)
        InvalidateLayout();
}

void Widget::SetFitsContent(bool width, bool height) {
    _fits[0] = width;
    _fits[1] = height;
    InvalidateLayout();
}

Rect Widget::ScreenRect() const {
    return ToScreen().BoundsOf(LocalRect());
}

void Widget::SetScreenPosition(Vec2 pixels) {
    const Widget* parent = Parent();
    // Moves by the difference, taken into the parent's space, so the anchors and Offset need no
    // undoing. A widget without a parent stays where it is.
    if (parent)
        SetPosition(Position() + parent->ToScreen().Inverse().Direction(pixels - ScreenPosition()));
}

Affine Widget::ToScreen() const {
    if (const Widget* parent = Parent()) {
        // LocalRect settles pending layout before ToParent reads _inLayout and the position, which
        // a pass may change.
        const Rect parentRect = parent->LocalRect();
        return parent->ToScreen() * ToParent(parentRect);
    }
    return siblings().canvas ? siblings().canvas->ToScreen() : Affine{};
}

Widget* Widget::Parent() const {
    const Ref<Node> above = node().Parent();
    // A canvas ends the chain even when its node lies below another widget, so it is the root of
    // its own layout.
    return above && !siblings().canvas ? above->Get<Widget>().Get() : nullptr;
}

void Widget::UpdateLayout() const {
    Widget& root = Root();
    // The flag is cleared before the work, so getters called during the pass do not start it
    // again, and an invalidation made meanwhile stays for the next one.
    if (!std::exchange(root._layoutStale, false))
        return;
    // The whole tree finishes x before y, so a height can depend on a settled width, as wrapped
    // text needs.
    for (const int axis : {0, 1}) {
        root.Measure(axis);
        root.Arrange(axis);
    }
}

void Widget::InvalidateLayout() {
    Root()._layoutStale = true;
}

const Widget::Siblings& Widget::siblings() const {
    // The count starts at -1, so the first call fills the cache; later ones refill it when the
    // number of components changes.
    if (_siblings.componentCount == node().ComponentCount())
        return _siblings;
    // The assignment also empties the handlers, so the loop below adds to a fresh list.
    _siblings = {.parts = node().GetAll<WidgetPart>(),
                 .canvas = node().Get<Canvas>(),
                 .group = node().Get<WidgetGroup>(),
                 .clip = node().Get<ClipRect>(),
                 .layoutSize = node().Get<LayoutSize>(),
                 .componentCount = node().ComponentCount()};
    for (int i = 0; i < node().ComponentCount(); ++i) {
        if (dynamic_cast<PointerHandler*>(&node().ComponentAt(i)))
            _siblings.handlers.emplace_back(node().ComponentAt(i));
    }
    return _siblings;
}

// Null for an inactive child, one without a widget, and a canvas, which is laid out from its own
// root.
Widget* Widget::ShownChild(int index) const {
    const Node& child = node().Child(index);
    Widget* widget = child.IsActiveSelf() ? child.Get<Widget>().Get() : nullptr;
    return widget && !widget->siblings().canvas ? widget : nullptr;
}

Widget& Widget::Root() const {
    Widget* root = const_cast<Widget*>(this);
    while (Widget* parent = root->Parent())
        root = parent;
    return *root;
}

Vec2 Widget::SizeWithin(Vec2 parentSize) const {
    if (_inLayout)
        return _givenSize;
    // Anchors 0 and 1 in a parent of 200 with a size of -30 give 170; in a parent of 20 the result
    // would be negative and becomes 0. A fitted axis ignores both and takes the wish from the last
    // Measure.
    Vec2 size = (_anchorMax - _anchorMin) * parentSize + _size;
    for (const int axis : {0, 1})
        size[axis] = _fits[axis] ? _wish[axis].Preferred : std::max(size[axis], 0.0f);
    return size;
}

Vec2 Widget::SettledSize() const {
    if (siblings().canvas)
        return siblings().canvas->Size();
    // Recurses up to the canvas without starting a layout pass, which Size() does beforehand.
    const Widget* parent = Parent();
    return SizeWithin(parent ? parent->SettledSize() : Vec2{});
}

Affine Widget::ToParent(const Rect& parentRect) const {
    // The point of the parent that the position counts from. Between separate anchors it is chosen
    // by the pivot: with 0, 1 and pivot 0.5 it is the middle.
    const Vec2 reference = _inLayout ? anchor::kTopLeft : _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    const Quat rotation = node().LocalRotation();
    // Zoom and Offset enter only here, so animating them changes neither sizes nor layout.
    const Vec3 scale = node().LocalScale() * Zoom;
    return {(rotation * Vec3::Right).XY() * scale.x, (rotation * Vec3::Up).XY() * scale.y,
            parentRect.At(reference) + node().LocalPosition().XY() + Offset};
}

void Widget::Measure(int axis) {
    for (int i = 0; i < node().ChildCount(); ++i) {
        Widget* child = ShownChild(i);
        if (!child)
            continue;
        // Clears the mark on children whose parent has no Layout, so they follow their anchors
        // again. Once per pass is enough, as both axes share it.
        if (axis == 0 && !node().Get<Layout>())
            child->_inLayout = false;
        // Children come first, so that a part measuring its content finds their wishes up to date.
        child->Measure(axis);
    }

    const bool stretches = _anchorMin[axis] != _anchorMax[axis];
    const float own = stretches || _fits[axis] ? 0 : _size[axis];
    // A stretched axis asks for no size of its own, but for a share of the spare room.
    SizeWish& wish = _wish[axis] = {own, own, stretches ? 1.0f : 0.0f};
    for (const Ref<WidgetPart>& part : siblings().parts) {
        if (!_fits[axis] || !part || !part->IsEnabled())
            continue;
        const SizeWish content = part->MeasureContent(axis);
        // Parts share one rectangle, so the largest wish counts, not the sum: 80 and 120 give 120.
        wish.Min = std::max(wish.Min, content.Min);
        wish.Preferred = std::max(wish.Preferred, content.Preferred);
    }
    // Comes last, so that it can override what the parts asked for.
    if (const Ref<LayoutSize>& limits = siblings().layoutSize; limits && limits->IsEnabled())
        limits->Override(axis, wish);
}

void Widget::Arrange(int axis) {
    // Own parts go first: the sizes they give to the children are what those divide among their
    // own.
    for (const Ref<WidgetPart>& part : siblings().parts) {
        if (part && part->IsEnabled())
            part->ArrangeChildren(axis);
    }
    for (int i = 0; i < node().ChildCount(); ++i) {
        if (Widget* child = ShownChild(i))
            child->Arrange(axis);
    }
}

} // namespace gm
