/*
 * Walks a widget tree depth first, parent before children, and hands each widget that is visible
 * enough to a callback, together with the transform, clip, alpha and pointer flag gathered on the
 * way down. Drawing and hit testing are both such walks, so the widget drawn last at a spot is
 * also the one that wins the pointer there. The gathered state is passed by value, so what a
 * widget changes reaches its descendants but not the widgets beside it.
 */
#include "engine/ui/widget_walk.h"

#include "engine/scene/node.h"
#include "engine/ui/draw/draw_list.h"

namespace gm {
namespace {

constexpr float kInvisible = 0.004f;
constexpr float kOverhang = 24; // pixels that outlines and shadows may reach beyond a rectangle

} // namespace

void WidgetWalk::Visit(Widget& root, const Visitor& visit) {
    Descend({root, root.LocalRect(), root.ToScreen()}, visit);
}

void WidgetWalk::Descend(PlacedWidget placed, const Visitor& visit) {
    const Widget::Siblings& siblings = placed.widget.siblings();
    // Alphas multiply down the tree: 0.5 inside 0.5 gives 0.25. A group can only take the pointer
    // away, since &= never turns false back into true.
    if (siblings.group && siblings.group->IsEnabled()) {
        placed.alpha *= Clamp01(siblings.group->Alpha);
        placed.takesPointer &= siblings.group->TakesPointer;
    }
    // Leaving here drops the whole subtree. That loses nothing, as the clamped factors cannot
    // raise alpha again further down.
    if (placed.alpha < kInvisible || placed.toScreen.IsFlat())
        return;
    visit(placed);

    // The clip narrows after the visit, so a clipping widget is itself held to its parent's clip
    // and only its children to its own.
    if (siblings.clip && siblings.clip->IsEnabled())
        placed.clip = placed.VisibleRect();
    for (int i = 0; i < placed.widget.node().ChildCount(); ++i) {
        Widget* child = placed.widget.ShownChild(i);
        if (!child)
            continue;
        Descend({*child, child->RectOfSize(child->SizeWithin(placed.rect.Size())),
                 placed.toScreen * child->ToParent(placed.rect), placed.clip, placed.alpha, placed.takesPointer},
                visit);
    }
}

void WidgetWalk::Draw(Widget& root, DrawList& list) {
    Visit(root, [&list](const PlacedWidget& placed) {
        if (!placed.toScreen.BoundsOf(placed.rect).Grown(kOverhang).Overlaps(placed.clip))
            return;
        for (const Ref<WidgetPart>& part : placed.widget.siblings().parts) {
            if (!part || !part->IsEnabled())
                continue;
            // Set anew for each part, so that nothing one part leaves in the list carries over to
            // the next.
            list.transform = placed.toScreen;
            list.clip = placed.clip;
            list.tint = Color::White.WithAlpha(placed.alpha);
            list.sweep = {};
            part->Draw(list, placed.rect);
        }
    });
}

Widget* WidgetWalk::HitTest(Widget& root, Vec2 pixels) {
    Widget* front = nullptr;
    Visit(root, [&front, pixels](const PlacedWidget& placed) {
        if (!placed.takesPointer || !(placed.widget.BlocksPointer || HasLiveHandler(placed.widget)))
            return;
        // A later hit overwrites an earlier one, which leaves the frontmost. The rectangle is
        // tested in the widget's own space, so a rotated widget is hit exactly and not by its
        // bounds.
        if (placed.clip.Contains(pixels) && placed.rect.Contains(placed.toScreen.Inverse() * pixels))
            front = &placed.widget;
    });
    return front;
}

bool WidgetWalk::HasLiveHandler(const Widget& widget) {
    return std::ranges::any_of(widget.siblings().handlers,
                               [](const auto& handler) { return handler && handler->IsLive(); });
}

} // namespace gm
