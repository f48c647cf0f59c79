#include "content/panels/tutorial/hint_placer.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/widget.h"
#include "gameplay/tutorial/tutorial_hint_parts.h"

namespace gm {
namespace {

constexpr float kGap = 12;            // pixels between the arrow and the control
constexpr float kWorldTarget = 80;    // pixels: the size that a point in the world stands for
constexpr float kHighOnScreen = 0.7f; // of the height: above this the card goes below
constexpr float kMargin = 8;          // pixels from the screen's edge
constexpr float kAtTheLeft = 0.15f;   // of the width
constexpr float kLowOnScreen = 0.2f;  // of the height: the tab rows below this take their card above

// Where the target is on the screen; empty when it cannot be pointed at.
std::optional<Rect> ScreenRectOf(const Ref<Node>& target) {
    if (!target || !target->IsActive())
        return std::nullopt;
    if (const Ref<Widget> widget = target->Get<Widget>()) {
        const Rect rect = widget->ScreenRect();
        const bool fillsScreen = rect.Width() > Screen::Width() / 2.f && rect.Height() > Screen::Height() / 2.f;
        if (rect.IsEmpty() || fillsScreen)
            return std::nullopt;
        return rect;
    }
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return std::nullopt;
    const Vec3 point = camera->WorldToScreen(target->Position());
    if (point.z <= 0)
        return std::nullopt;
    return Rect::Around({point.x, point.y}, {kWorldTarget, kWorldTarget});
}

Canvas* CanvasOf(Widget* widget) {
    while (widget && widget->Parent())
        widget = widget->Parent();
    return widget ? widget->node().Get<Canvas>().Get() : nullptr;
}

bool IsWithin(Widget* widget, const Widget* ancestor) {
    for (; widget; widget = widget->Parent()) {
        if (widget == ancestor)
            return true;
    }
    return false;
}

// A touch at the control's middle reaches it, rather than a window opened over it (the settings, the credits) or the
// empty place of a panel slid away. A point in the world is reached when no widget stands over it.
bool IsReachable(const Ref<Node>& focus, Rect target, const Canvas* own) {
    const Ref<Widget> hit = Interface::HitTest(target.Center());
    const Ref<Widget> focusWidget = focus->Get<Widget>();
    if (!hit)
        return !focusWidget;
    return CanvasOf(hit.Get()) == own || IsWithin(hit.Get(), focusWidget.Get());
}

} // namespace

void HintPlacer::OnLateFrame() {
    if (!State || !State->StateAnimator)
        return;
    const int part = State->StateAnimator->GetInt("part");
    if (part < 0 || part >= static_cast<int>(Cards.size()))
        return;
    Card& card = Cards[part];
    const Ref<Canvas> own = node().Get<Canvas>();
    if (const std::optional<Rect> target = ScreenRectOf(State->Focus)) {
        // Behind such a window the hint is out of sight and lets every touch through, until the window goes.
        const bool covered = !IsReachable(State->Focus, *target, own.Get());
        if (own)
            own->SetEnabled(!covered);
        Place(card, *target);
        return;
    }
    // A control put away with its panel, as the map's are for the credits, takes its hint with it.
    const bool isPutAway = State->Focus && !State->Focus->IsActive();
    if (own)
        own->SetEnabled(!isPutAway);
    card.Plate->SetPosition(card.Home);
    if (card.Arrow)
        card.Arrow->node().SetLocalEuler(Vec3::Zero);
}

// The side bars stand at the screen's left edge: a card for them goes to their right, its arrow pointing left.
void HintPlacer::Place(Card& card, Rect target) {
    const Rect plate = card.Plate->ScreenRect();
    const Vec2 reach = (target.Size() + plate.Size()) / 2 + Vec2{kGap, kGap};
    Vec2 wanted = target.Center() + Vec2{0, reach.y};
    float turn = 0; // degrees, of the arrow
    const bool isSideBar =
        target.Max.x < Screen::Width() * kAtTheLeft && target.Center().y > Screen::Height() * kLowOnScreen;
    if (isSideBar) {
        wanted = target.Center() + Vec2{reach.x, 0};
        turn = -90;
    } else if (card.Stand == Side::Left) {
        wanted = target.Center() - Vec2{reach.x, 0};
        turn = 90;
    } else if (card.Stand == Side::Below || target.Center().y > Screen::Height() * kHighOnScreen) {
        wanted = target.Center() - Vec2{0, reach.y};
        turn = 180;
    }
    const Vec2 half = plate.Size() / 2 + Vec2{kMargin, kMargin};
    const Vec2 screen{float(Screen::Width()), float(Screen::Height())};
    wanted.x = std::clamp(wanted.x, half.x, std::max(half.x, screen.x - half.x));
    wanted.y = std::clamp(wanted.y, half.y, std::max(half.y, screen.y - half.y));
    card.Plate->SetScreenPosition(card.Plate->ScreenPosition() + (wanted - plate.Center()));
    if (card.Arrow)
        card.Arrow->node().SetLocalEuler({0, 0, turn});
}

} // namespace gm
