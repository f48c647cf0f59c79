#pragma once

#include "engine/ui/widget.h"

namespace gm {

// Overrides what a widget asks of its parent's layout. A negative value leaves that wish as it is.
class LayoutSize : public WidgetPart {
public:
    bool Ignored = false; // the layout leaves the widget alone

    Vec2 Min() const { return _min; }
    Vec2 Preferred() const { return _preferred; }
    void SetMinWidth(float width) { Set(_min.x, width); }
    void SetMinHeight(float height) { Set(_min.y, height); }
    void SetPreferredWidth(float width) { Set(_preferred.x, width); }
    void SetPreferredHeight(float height) { Set(_preferred.y, height); }
    void SetFlexibleWidth(float share) { Set(_flexible.x, share); }
    void SetFlexibleHeight(float share) { Set(_flexible.y, share); }

    void Override(int axis, SizeWish& wish) const;

private:
    void Set(float& field, float value);

    Vec2 _min{-1, -1};
    Vec2 _preferred{-1, -1};
    Vec2 _flexible{-1, -1};
};

// Places and sizes its widget's active children, in sibling order. Set the fields before it wakes, or call
// Widget::InvalidateLayout afterwards.
class Layout : public WidgetPart {
public:
    Insets Padding;
    Vec2 Align = anchor::kCenter; // where the children sit when there is room to spare

protected:
    // Valid until the next call.
    const std::vector<Widget*>& Items();
    static const SizeWish& WishOf(const Widget& item, int axis) { return item._wish[axis]; }
    float Room(int axis) const;
    // How far from the left or the top something starts that leaves `spare` of the room.
    float Lead(int axis, float spare) const;
    static void Place(Widget& item, int axis, float start, float length);

private:
    std::vector<Widget*> _items;
};

// A row or a column. A child keeps its own size, unless it stretches or fits its content. When room is short the
// children shrink towards their minimum; what is left over goes to the flexible ones.
class LineLayout : public Layout {
public:
    float Spacing = 0;

    SizeWish MeasureContent(int axis) override;
    void ArrangeChildren(int axis) override;

protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    void ArrangeAlong();
    void ArrangeAcross();

    int _axis;
};

class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

// Equal cells, filled row by row; with a fixed number of rows, column by column.
class GridLayout : public Layout {
public:
    enum class Fixed { Nothing, Columns, Rows }; // Nothing: as many columns as fit

    Vec2 CellSize{100, 100};
    Vec2 Spacing;
    Fixed Constraint = Fixed::Nothing;

    int FixedCount() const { return _fixedCount; }
    void SetFixedCount(int count);

    SizeWish MeasureContent(int axis) override;
    void ArrangeChildren(int axis) override;

private:
    int CellsAlong(int axis, int itemCount) const;
    float Span(int axis, int cells) const;

    int _fixedCount = 2;
};

} // namespace gm
