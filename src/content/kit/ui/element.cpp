/*
 * Carries out the settings that Chain's methods pass on, for sizes, anchors, layout and motion.
 * Sizing and placing treat each axis by itself, since an element may stretch along one and be
 * fixed along the other. A node has one Reveal for all its show and hide rules: conditions add up,
 * while the style is overwritten by the last call.
 */
#include "content/kit/ui/element.h"

#include "engine/animation/animator.h"
#include "engine/ui/layout.h"
#include "engine/ui/picture.h"

namespace gm::ui {
namespace {

bool Stretches(const Widget& widget, int axis) {
    return widget.AnchorMin()[axis] != widget.AnchorMax()[axis];
}

} // namespace

void ElementBase::Resize(int axis, float length) const {
    Vec2 size = widget().OwnSize();
    size[axis] = length;
    // A fixed length ends the stretching: anchors from 0 to 1 with a pivot of 0.5 both become 0.5.
    if (Stretches(widget(), axis)) {
        Vec2 min = widget().AnchorMin();
        Vec2 max = widget().AnchorMax();
        min[axis] = max[axis] = widget().Pivot()[axis];
        widget().SetAnchors(min, max);
    }
    widget().SetSize(size);
    // Fitting to content ends on the resized axis only, as it would override the new length. The
    // other axis keeps its setting.
    widget().SetFitsContent(axis != 0 && widget().FitsContent(0), axis != 1 && widget().FitsContent(1));
}

// A stretched axis keeps its anchors, pivot and position, and the offset given for it is ignored.
// FillWidth().At(anchor::kTop, 5, 8) therefore applies the 8 but not the 5.
void ElementBase::Place(Vec2 anchor, Vec2 pivot, Vec2 offset) const {
    Vec2 min = widget().AnchorMin();
    Vec2 max = widget().AnchorMax();
    for (const int axis : {0, 1}) {
        if (Stretches(widget(), axis)) {
            pivot[axis] = widget().Pivot()[axis];
            offset[axis] = node().LocalPosition()[axis];
        } else {
            min[axis] = max[axis] = anchor[axis];
        }
    }
    widget().SetAnchors(min, max);
    widget().SetPivot(pivot);
    widget().SetPosition(offset);
}

void ElementBase::MakeFlexible(float share) const {
    node().GetOrAdd<LayoutSize>().SetFlexibleWidth(share);
}

void ElementBase::LeaveLayout() const {
    node().GetOrAdd<LayoutSize>().Ignored = true;
    widget().InvalidateLayout();
}

void ElementBase::SetTint(Color tint) const {
    Get<Graphic>().Tint = tint;
}

void ElementBase::AddReveal(Node* source, std::string_view parameter, int value, Entrance style, float delay) const {
    Reveal& reveal = node().GetOrAdd<Reveal>();
    // Without a source no condition is added, and an empty list counts as met. That is how
    // Entering plays on each activation.
    if (source) {
        Animator& animator = source->GetOrAdd<Animator>();
        animator.AddReader(parameter);
        reveal.Conditions.push_back({animator, parameter, value});
    }
    reveal.Style = style;
    reveal.Delay = delay;
    if (reveal.IsLive())
        reveal.OnEnable(); // it woke before it had its settings
}

void ElementBase::AddStateReveal(Node& source, std::string_view state, Entrance style) const {
    Reveal& reveal = node().GetOrAdd<Reveal>();
    reveal.Conditions.push_back({source.GetOrAdd<Animator>(), state, 1, true});
    reveal.Style = style;
    if (reveal.IsLive())
        reveal.OnEnable();
}

void ElementBase::SetRevealSound(std::string_view event) const {
    node().GetOrAdd<Reveal>().EntranceSound = event;
}

void ElementBase::AddPunch(Node& source, std::string_view parameter, bool isTrigger) const {
    // Each call adds a Punch of its own, so one element can answer several flags.
    Punch& punch = Add<Punch>();
    punch.Source = source.GetOrAdd<Animator>();
    punch.Source->AddReader(parameter);
    punch.IsTrigger = isTrigger;
    punch.Parameter = parameter;
}

} // namespace gm::ui
