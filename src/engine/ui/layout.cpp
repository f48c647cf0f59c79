/*
 * Measures a widget's shown children and places them in a line or a grid, one axis at a time. A
 * line adds up the wishes stored in its children and later reads them again to share out the room,
 * so they must be current for that axis before either step. A grid goes by its cell size alone.
 */
#include "engine/ui/layout.h"

#include "engine/scene/node.h"

namespace gm {

void LayoutSize::Set(float& field, float value) {
    if (std::exchange(field, value) != value)
        InvalidateLayout();
}

void LayoutSize::Override(int axis, SizeWish& wish) const {
    // A preferred size replaces the content's minimum as well: a wish of 50 to 80 with 30
    // preferred becomes 0 to 30. A minimum of 40 then makes it 40 to 40.
    if (_preferred[axis] >= 0)
        wish = {0, _preferred[axis], wish.Flexible};
    if (_min[axis] >= 0)
        wish.Min = _min[axis];
    if (_flexible[axis] >= 0)
        wish.Flexible = _flexible[axis];
    wish.Preferred = std::max(wish.Preferred, wish.Min);
}

const std::vector<Widget*>& Layout::Items() {
    _items.clear();
    const Widget& own = widget();
    for (int i = 0; i < node().ChildCount(); ++i) {
        Widget* child = own.ShownChild(i);
        if (!child)
            continue;
        const Ref<LayoutSize>& size = child->siblings().layoutSize;
        // Set on ignored children too, so that a mark from an earlier pass does not stay.
        child->_inLayout = !size || !size->Ignored;
        if (child->_inLayout)
            _items.push_back(child);
    }
    return _items;
}

float Layout::Room(int axis) const {
    return widget().SettledSize()[axis] - Padding.Total()[axis];
}

float Layout::Lead(int axis, float spare) const {
    // Align.y counts upwards but the lead runs down from the top, hence 1 - Align.y.
    return axis == 0 ? Padding.Left + spare * Align.x : Padding.Top + spare * (1 - Align.y);
}

void Layout::Place(Widget& item, int axis, float start, float length) {
    item._givenSize[axis] = length;
    Vec3 position = item.node().LocalPosition();
    // Down is negative y: start 10, length 40 and a pivot in the middle give -10 - 20 = -30.
    position[axis] = axis == 0 ? start + length * item._pivot.x : -start - length * (1 - item._pivot.y);
    item.node().SetLocalPosition(position);
}

SizeWish LineLayout::MeasureContent(int axis) {
    const std::vector<Widget*>& items = Items();
    const bool along = axis == _axis;
    SizeWish total;
    for (const Widget* item : items) {
        const SizeWish& wish = WishOf(*item, axis);
        total.Min = along ? total.Min + wish.Min : std::max(total.Min, wish.Min);
        total.Preferred = along ? total.Preferred + wish.Preferred : std::max(total.Preferred, wish.Preferred);
        total.Flexible += wish.Flexible;
    }
    const float gaps = Padding.Total()[axis] + (along && !items.empty() ? Spacing * (items.size() - 1) : 0);
    return {total.Min + gaps, total.Preferred + gaps, total.Flexible};
}

void LineLayout::ArrangeChildren(int axis) {
    if (axis == _axis)
        ArrangeAlong();
    else
        ArrangeAcross();
}

void LineLayout::ArrangeAlong() {
    const SizeWish total = MeasureContent(_axis);
    // The measured total contains the padding, so it goes back in here. Between minimum and
    // preferred all children give way in proportion: totals of 100 and 200 in a size of 150 make
    // comfort 0.5. In 260, two flexible shares get 30 each.
    const float size = Room(_axis) + Padding.Total()[_axis];
    const float comfort = size >= total.Preferred ? 1 : InverseLerp(total.Min, total.Preferred, size);
    const float spare = size - Lerp(total.Min, total.Preferred, comfort);
    const float sparePerShare = spare > 0 && total.Flexible > 0 ? spare / total.Flexible : 0;

    float start = Lead(_axis, sparePerShare > 0 ? 0 : spare);
    for (Widget* item : Items()) {
        const SizeWish& wish = WishOf(*item, _axis);
        const float length = Lerp(wish.Min, wish.Preferred, comfort) + sparePerShare * wish.Flexible;
        Place(*item, _axis, start, length);
        start += length + Spacing;
    }
}

void LineLayout::ArrangeAcross() {
    const int axis = 1 - _axis;
    const float room = Room(axis);
    for (Widget* item : Items()) {
        const SizeWish& wish = WishOf(*item, axis);
        // In a room of 100, a child of 20 to 60 gets 60, or 100 if flexible. In a room of 10 it
        // still gets 20 and sticks out.
        const float length = Clamp(room, wish.Min, wish.Flexible > 0 ? kInfinity : wish.Preferred);
        Place(*item, axis, Lead(axis, room - length), length);
    }
}

void GridLayout::SetFixedCount(int count) {
    _fixedCount = std::max(count, 1);
    InvalidateLayout();
}

int GridLayout::CellsAlong(int axis, int itemCount) const {
    int fixed = _fixedCount;
    // The last column has no spacing after it, so one is added to the room: 320 with cells of 100
    // and spacing of 10 gives 330 / 110 = 3. The 0.01 absorbs rounding. This reads the width even
    // when rows are counted.
    if (Constraint == Fixed::Nothing)
        fixed = std::max(1, ToInt((Room(0) + Spacing.x + 0.01f) / (CellSize.x + Spacing.x)));
    const int fixedAxis = Constraint == Fixed::Rows ? 1 : 0;
    return axis == fixedAxis ? std::min(fixed, itemCount) : (itemCount + fixed - 1) / fixed;
}

float GridLayout::Span(int axis, int cells) const {
    return std::max(0.0f, cells * (CellSize[axis] + Spacing[axis]) - Spacing[axis]);
}

SizeWish GridLayout::MeasureContent(int axis) {
    const float size = Span(axis, CellsAlong(axis, static_cast<int>(Items().size()))) + Padding.Total()[axis];
    return {size, size};
}

void GridLayout::ArrangeChildren(int axis) {
    const std::vector<Widget*>& items = Items();
    const int count = static_cast<int>(items.size());
    const int firstAxis = Constraint == Fixed::Rows ? 1 : 0;
    const int perLine = CellsAlong(firstAxis, count);
    const float lead = Lead(axis, Room(axis) - Span(axis, CellsAlong(axis, count)));
    for (int i = 0; i < count; ++i) {
        // With no items perLine is 0, but then the loop does not run.
        const int cell = axis == firstAxis ? i % perLine : i / perLine;
        Place(*items[i], axis, lead + cell * (CellSize[axis] + Spacing[axis]), CellSize[axis]);
    }
}

} // namespace gm
