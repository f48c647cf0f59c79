#include "content/panels/tutorial/hint_placer.h"

#include <cmath>

#include "content/panels/tutorial/hint_spot.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/math/scalar.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/widget.h"
#include "engine/ui/widget_walk.h"
#include "gameplay/tutorial/tutorial_hint_parts.h"

namespace gm {
namespace {

constexpr float kWorldTarget = 80;    // pixels: the size that a point in the world stands for
constexpr float kHighOnScreen = 0.7f; // of the height: above this the card goes below
constexpr float kMargin = 8;          // units from the screen's edge
constexpr float kAtTheLeft = 0.15f;   // of the width
constexpr float kLowOnScreen = 0.2f;  // of the height: the tab rows below this take their card above
constexpr int kLookEvery = 10;        // frames: how often the card looks for a better place as panels come and go
constexpr float kBob = 6;             // units, of the arrow towards its control and back
constexpr float kBobPeriod = 1.2f;    // s
constexpr float kLookReach = 0.5f;    // of a control's size: how far past it its look may count
constexpr float kAsked = 1.5f;        // things: a card that asks for a side keeps it unless it covers this much more
constexpr float kHeld = 100;          // things: a card held above its control stays there while it fits

bool IsAlike(Rect a, Rect b) {
    constexpr float kSlack = 2; // pixels
    return std::abs(a.Min.x - b.Min.x) < kSlack && std::abs(a.Min.y - b.Min.y) < kSlack &&
           std::abs(a.Max.x - b.Max.x) < kSlack && std::abs(a.Max.y - b.Max.y) < kSlack;
}

// A control's look may reach past its own rectangle, as a day's TAKE tag does below it: the hint keeps clear of all of
// it, within reason. A button that fills its holder is the holder, with all that stands on it.
Rect LookOf(Widget& control) {
    const Rect own = control.ScreenRect();
    Widget* holder = control.Parent();
    Widget& widget = holder && IsAlike(holder->ScreenRect(), own) ? *holder : control;
    const Rect reach = own.Grown(std::max(own.Width(), own.Height()) * kLookReach);
    Rect look = own;
    WidgetWalk::Visit(widget, [&look, reach](const PlacedWidget& placed) {
        const Rect seen = placed.VisibleRect().Within(reach);
        if (!seen.IsEmpty())
            look = look.JoinedWith(seen);
    });
    return look;
}

// Where the target is on the screen; empty when it cannot be pointed at.
std::optional<Rect> ScreenRectOf(const Ref<Node>& target) {
    if (!target || !target->IsActive())
        return std::nullopt;
    if (const Ref<Widget> widget = target->Get<Widget>()) {
        const Rect rect = LookOf(*widget);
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

// The side that the card asks for, or the one that suits where its control is.
Vec2 WantedSide(HintPlacer::Side stand, Rect target, Vec2 screen) {
    if (stand == HintPlacer::Side::Left)
        return {-1, 0};
    if (stand == HintPlacer::Side::Below)
        return {0, -1};
    if (stand == HintPlacer::Side::Above)
        return {0, 1};
    // The side bars stand at the screen's left edge: a card for them goes to their right.
    if (target.Max.x < screen.x * kAtTheLeft && target.Center().y > screen.y * kLowOnScreen)
        return {1, 0};
    return target.Center().y > screen.y * kHighOnScreen ? Vec2{0, -1} : Vec2{0, 1};
}

void MoveTo(Widget& widget, Vec2 middle) {
    widget.SetScreenPosition(widget.ScreenPosition() + (middle - widget.ScreenRect().Center()));
}

} // namespace

void HintPlacer::OnLateFrame() {
    _time += Time::UnscaledDelta();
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
    GoHome(card);
}

void HintPlacer::GoHome(Card& card) const {
    card.Plate->SetPosition(card.Home);
    card.Spot = Vec2::Zero;
    if (card.Arrow && card.Arrow->node().IsActiveSelf())
        card.Arrow->node().SetActive(false);
}

void HintPlacer::Place(Card& card, Rect target) {
    const Rect plate = card.Plate->ScreenRect();
    const float scale = card.Plate->Width() > 0 ? plate.Width() / card.Plate->Width() : 1;
    const Vec2 size{float(Screen::Width()), float(Screen::Height())};
    HintRoom room{.Screen = Rect{{}, size}.Grown(-kMargin * scale),
                  .Arrow = card.Arrow ? card.Arrow->Width() * scale : 0,
                  .Keep = card.Stand == Side::Auto    ? 0
                          : card.Stand == Side::Above ? kHeld
                                                      : kAsked};
    if (card.Spot == Vec2::Zero || ++_sinceLook >= kLookEvery) {
        _sinceLook = 0;
        room.Things = ThingsOnScreen(node().Get<Canvas>().Get(), State->Focus->Get<Widget>().Get());
        const std::vector<Vec2> sides = HintSides(target, room.Screen, {WantedSide(card.Stand, target, size)});
        const std::optional<HintSpot> spot = ChooseHintSpot(target, plate.Size(), sides, room);
        card.Spot = spot ? spot->Side : sides.front();
    }
    const Rect spot = CardAt(target, plate.Size(), card.Spot, room);
    MoveTo(*card.Plate, spot.Center());
    if (!card.Arrow)
        return;
    if (!card.Arrow->node().IsActiveSelf())
        card.Arrow->node().SetActive(true);
    const Vec2 point = ArrowAt(spot, target, card.Spot, room.Arrow);
    const Vec2 towards = (target.Center() - point).Normalized();
    const float bob = kBob * scale * std::sin(_time * 2 * kPi / kBobPeriod);
    MoveTo(*card.Arrow, point + towards * bob);
    // The arrow is drawn pointing down.
    card.Arrow->node().SetLocalEuler({0, 0, std::atan2(towards.y, towards.x) * kRadToDeg + 90});
}

} // namespace gm
