#include "gameplay/garage/equipment/garage_scroll_controller.h"

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/widget.h"

namespace gm {
namespace {

// Entries are lined up by their top edges: entries of different heights then come to the same place.
float TopOf(const Widget& entry) {
    return entry.Position().y + (1 - entry.Pivot().y) * entry.Height();
}

} // namespace

float Garage_ScrollController::TargetFor(float below, float travel) {
    if (travel <= 0)
        return 1;
    return std::clamp(1 - below / travel, 0.f, 1.f);
}

void Garage_ScrollController::CenterToItem(float acnhoredPosY) {
    if (!_tutorialActive)
        ScrollTo(acnhoredPosY);
}

void Garage_ScrollController::ScrollTo(float acnhoredPosY) {
    if (!grid_equipment || grid_equipment->node().Children().empty())
        return;
    const Ref<Widget> first = grid_equipment->node().Children().front()->Get<Widget>();
    const float offsetFirstElemY = first ? TopOf(*first) : 0;
    _verY = TargetFor(offsetFirstElemY - acnhoredPosY, scroll->Travel(1));
    _isScrollingToItem = true;
}

void Garage_ScrollController::CenterToItem(const Widget& entry) {
    CenterToItem(TopOf(entry));
}

// Measured on the screen, since the child's place in its entry depends on how the entry is laid out. The player's own
// pick is brought into view even while the tutorial holds the list, or its buttons could open below the list's end;
// but then only as far as it must, so that the heading of its kind stays in sight when both fit.
void Garage_ScrollController::CenterToChild(const Widget& child, float fromTop) {
    if (!grid_equipment || grid_equipment->node().Children().empty())
        return;
    const Ref<Widget> first = grid_equipment->node().Children().front()->Get<Widget>();
    const float pixelsPerUnit = first && first->Height() > 0 ? first->ScreenRect().Height() / first->Height() : 0;
    if (pixelsPerUnit <= 0)
        return;
    if (_tutorialActive) {
        ScrollTo(TopOf(*first) - ScrolledToShow(child, pixelsPerUnit));
        return;
    }
    const float scrolled = (first->ScreenRect().Max.y - child.ScreenPosition().y) / pixelsPerUnit - fromTop;
    ScrollTo(TopOf(*first) - scrolled);
}

// Units from the content's top to the view's top that bring the whole child into view with the least move, its top
// first when it is taller than the view.
float Garage_ScrollController::ScrolledToShow(const Widget& child, float pixelsPerUnit) const {
    const float now = (1 - std::clamp(scroll->VerticalPosition(), 0.f, 1.f)) * scroll->Travel(1);
    const Ref<Widget> view = scroll->node().Get<Widget>();
    if (!view)
        return now;
    const Rect shown = view->ScreenRect(), rect = child.ScreenRect();
    const float margin = kViewMargin * pixelsPerUnit;
    const float bottomOut = (shown.Min.y + margin - rect.Min.y) / pixelsPerUnit; // above 0: its bottom is hidden
    const float topOut = (rect.Max.y - shown.Max.y + margin) / pixelsPerUnit;    // above 0: its top is hidden
    float move = std::max(bottomOut, 0.f);
    move -= std::max(topOut + move, 0.f);
    return now + move;
}

void Garage_ScrollController::ScrollToGatgetByEnum(Gadgets_GetInfos::Types type) {
    for (const GatgetsScroll& anchor : GatgetsPosInScroll) {
        if (anchor.SectorType == type) {
            CenterToItem(*anchor.GatgetRectTransform);
            return;
        }
    }
}

void Garage_ScrollController::FixedScroll() {
    _isFixed = true;
    _verY = scroll->VerticalPosition();
}

void Garage_ScrollController::OnFrame() {
    if (_isScrollingToItem) {
        const float from = std::clamp(scroll->VerticalPosition(), 0.f, 1.f);
        const float next = std::clamp(Lerp(from, _verY, SpeedScroll * Time::Delta()), 0.f, 1.f);
        if (std::abs(next - _verY) < kMinDelta) {
            scroll->SetVerticalPosition(_verY);
            _isScrollingToItem = false;
        } else {
            scroll->SetVerticalPosition(next);
        }
    }
    if (_isFixed)
        scroll->SetVerticalPosition(_verY);
}

} // namespace gm
