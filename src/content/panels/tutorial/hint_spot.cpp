#include "content/panels/tutorial/hint_spot.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "engine/ui/widget_walk.h"

namespace gm {
namespace {

constexpr float kDiagonalReach = 1;   // of the reach, along each axis, for a card at a corner
constexpr float kGap = 0.1f;          // of the arrow, between it and the control
constexpr float kTucked = 0.25f;      // of the arrow, its end tucked under the card's edge
constexpr float kCornerArrow = 0.3f;  // of the arrow, from the card's corner to its middle
constexpr float kRankCost = 0.02f;    // what a place further down the list must save to be taken
constexpr float kLargest = 0.1f;      // of the screen's area: anything larger is a window or a backdrop
constexpr float kFaint = 0.05f;       // alpha below which nothing is worth keeping clear of
constexpr float kTextLost = 3;        // a text a third covered cannot be read
constexpr float kPanelTouched = 0.3f; // things, for a panel that the card reaches into at all

bool IsCorner(Vec2 side) {
    return side.x != 0 && side.y != 0;
}

float Area(Rect rect) {
    return rect.IsEmpty() ? 0 : rect.Width() * rect.Height();
}

// How many things the rectangle covers, each counted by the share of it that is covered. A card flush against a
// panel looks as if it lay on it: panels keep a margin.
float Covered(Rect rect, const std::vector<HintThing>& things, float margin) {
    float covered = 0;
    for (const HintThing& thing : things) {
        if (thing.Is == HintThing::Kind::Panel) {
            const float touched = Area(rect.Grown(margin).Within(thing.Seen));
            covered += touched > 0 ? kPanelTouched + touched / thing.Whole : 0;
            continue;
        }
        const float share = Area(rect.Within(thing.Seen)) / thing.Whole;
        covered += thing.Is == HintThing::Kind::Text ? std::min(1.f, share * kTextLost) : share;
    }
    return covered;
}

bool IsWithin(const Widget* widget, const Widget* ancestor) {
    for (; widget; widget = widget->Parent()) {
        if (widget == ancestor)
            return true;
    }
    return false;
}

std::optional<HintThing::Kind> KindOf(const PlacedWidget& placed) {
    const Ref<Label> label = placed.widget.node().Get<Label>();
    if (label && label->IsEnabled() && label->Tint.a > kFaint && !label->Text().empty())
        return HintThing::Kind::Text;
    if (!placed.takesPointer)
        return std::nullopt;
    if (WidgetWalk::HasLiveHandler(placed.widget))
        return HintThing::Kind::Control;
    if (placed.widget.BlocksPointer)
        return HintThing::Kind::Panel;
    return std::nullopt;
}

} // namespace

float HintRoom::Reach() const {
    return Arrow * (1 - kTucked + kGap);
}

std::vector<Vec2> HintSides(Rect target, Rect screen, std::vector<Vec2> first) {
    const Vec2 towardsMiddle = screen.Center() - target.Center();
    std::vector<Vec2> others;
    for (const float x : {-1.f, 0.f, 1.f}) {
        for (const float y : {-1.f, 0.f, 1.f}) {
            const Vec2 side{x, y};
            if (side != Vec2::Zero && std::ranges::find(first, side) == first.end())
                others.push_back(side);
        }
    }
    // Straight sides before corners; among each, those with room towards the middle of the screen first.
    std::ranges::stable_sort(others, [towardsMiddle](Vec2 a, Vec2 b) {
        const bool aStraight = !IsCorner(a), bStraight = !IsCorner(b);
        if (aStraight != bStraight)
            return aStraight;
        return Dot(a, towardsMiddle) > Dot(b, towardsMiddle);
    });
    first.insert(first.end(), others.begin(), others.end());
    return first;
}

// The card where it stands by the control, before the screen's edges have their say.
Vec2 WantedMiddle(Rect target, Vec2 cardSize, Vec2 side, const HintRoom& room) {
    const float reach = room.Reach() * (IsCorner(side) ? kDiagonalReach : 1);
    Vec2 centre = target.Center();
    for (int axis = 0; axis < 2; ++axis)
        centre[axis] += side[axis] * ((target.Size()[axis] + cardSize[axis]) / 2 + reach);
    return centre;
}

Rect CardAt(Rect target, Vec2 cardSize, Vec2 side, const HintRoom& room) {
    Vec2 centre = WantedMiddle(target, cardSize, side, room);
    const Vec2 half = cardSize / 2;
    for (int axis = 0; axis < 2; ++axis) {
        const float low = room.Screen.Min[axis] + half[axis], high = room.Screen.Max[axis] - half[axis];
        centre[axis] = std::clamp(centre[axis], low, std::max(low, high));
    }
    return Rect::Around(centre, cardSize);
}

std::optional<HintSpot> ChooseHintSpot(Rect target, Vec2 cardSize, const std::vector<Vec2>& sides,
                                       const HintRoom& room) {
    std::optional<HintSpot> best;
    float bestCost = INFINITY;
    for (std::size_t rank = 0; rank < sides.size(); ++rank) {
        const Rect card = CardAt(target, cardSize, sides[rank], room);
        // Pushed towards or past its control by the edge of the screen: no room there. Sliding along the control
        // is fine, as the arrow follows.
        const Vec2 pushed = card.Center() - WantedMiddle(target, cardSize, sides[rank], room);
        const bool isPushed =
            (sides[rank].x != 0 && std::abs(pushed.x) > 1) || (sides[rank].y != 0 && std::abs(pushed.y) > 1);
        if (isPushed || card.Overlaps(target.Grown(room.Reach() / 2)))
            continue;
        const Rect arrow = Rect::Around(ArrowAt(card, target, sides[rank], room.Arrow), {room.Arrow, room.Arrow});
        if (arrow.Within(room.Screen) != arrow)
            continue;
        const float covered = Covered(card, room.Things, room.Reach() / 4) + Covered(arrow, room.Things, 0);
        const float cost = covered + kRankCost * rank + (rank > 0 ? room.Keep : 0);
        if (cost < bestCost) {
            bestCost = cost;
            best = HintSpot{card, sides[rank]};
        }
    }
    return best;
}

Vec2 ArrowAt(Rect card, Rect target, Vec2 side, float arrow) {
    const float half = arrow / 2;
    const float out = IsCorner(side) ? arrow * kCornerArrow : half - arrow * kTucked;
    Vec2 point;
    for (int axis = 0; axis < 2; ++axis) {
        if (side[axis] > 0)
            point[axis] = card.Min[axis] - out;
        else if (side[axis] < 0)
            point[axis] = card.Max[axis] + out;
        else
            point[axis] = std::clamp(target.Center()[axis], card.Min[axis] + half,
                                     std::max(card.Min[axis] + half, card.Max[axis] - half));
    }
    return point;
}

std::vector<HintThing> ThingsOnScreen(const Canvas* hint, const Widget* target) {
    const Rect screen{{}, Interface::ScreenSize()};
    const float largest = Area(screen) * kLargest;
    std::vector<HintThing> things;
    for (Canvas* canvas : std::vector(Interface::Current().Canvases())) {
        if (canvas == hint)
            continue;
        WidgetWalk::Visit(canvas->widget(), [&](const PlacedWidget& placed) {
            if (placed.alpha < kFaint || IsWithin(&placed.widget, target))
                return;
            const std::optional<HintThing::Kind> kind = KindOf(placed);
            if (!kind)
                return;
            const Rect seen = placed.VisibleRect().Within(screen);
            const float whole = Area(placed.toScreen.BoundsOf(placed.rect));
            if (Area(seen) > 0 && whole < largest)
                things.push_back({seen, whole, *kind});
        });
    }
    return things;
}

} // namespace gm
