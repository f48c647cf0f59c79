#pragma once

#include <functional>

#include "engine/ui/widget.h"

namespace gm {

// A widget as a walk finds it, with what it inherits from above.
struct PlacedWidget {
    Widget& widget;
    Rect rect; // round its pivot
    Affine toScreen;
    Rect clip = Rect::Everywhere();
    float alpha = 1;
    bool takesPointer = true;

    Rect VisibleRect() const { return toScreen.BoundsOf(rect).Within(clip); }
};

// Goes through the visible widgets below a root, back to front.
class WidgetWalk {
public:
    using Visitor = std::function<void(const PlacedWidget&)>;

    static void Visit(Widget& root, const Visitor& visit);
    static void Draw(Widget& root, DrawList& list);
    // The frontmost widget that takes the pointer there, or null.
    static Widget* HitTest(Widget& root, Vec2 pixels);
    static bool HasLiveHandler(const Widget& widget);

private:
    static void Descend(PlacedWidget placed, const Visitor& visit);
};

} // namespace gm
