// The gift box a run found, held up on a card in the corner beside the results, with word of where it is opened.

#include "content/kit/ui/kit.h"
#include "content/panels/hud/hud_parts.h"
#include "engine/animation/animator.h"
#include "gameplay/hud/hud_anim.h"
#include "gameplay/hud/hud_unboxing.h"
#include "gameplay/hud/result_unboxing_panel.h"

namespace gm::hud {
namespace {

using namespace ui;

constexpr Vec2 kCard{270, 290};
constexpr float kBox = 150;

} // namespace

HUD_Unboxing& BuildFoundBox(Node& screen) {
    const Element root = Group(screen, "found_box");
    auto& rules = root.Add<HUD_Unboxing>();
    const Element card = Panel(root, kCard).At(anchor::kTopLeft, 24, -24).Entering(Entrance::Pop, 0.1f);
    rules.Panel = card;
    const Element column = Column(card, 4).Fill({12, 12});
    Text(column, "NEW GIFT BOX!", text::Gold(30));
    const Element spot = Spot(column, "box", kBox, kBox);
    // The box bursts in on its rays, nudges now and then, and hops when it is tapped.
    const Element boxes = Group(spot, "shown box");
    auto& shown = root.Add<ResultUnboxing_Panel>();
    shown.StateAnimator = &boxes.Add<Animator>();
    Sunburst(boxes, 260).Moving(Idle::Spin, 0.3f).ShownBy(boxes, hud_anim::kIsOpen, Entrance::Slam);
    const Element hop = Group(boxes, "hop").CuedBy(boxes, hud_anim::kIsTaped);
    rules.BoxGold = Icon(hop, "box/golden", kBox).Moving(Idle::Bob).CuedBy(boxes, hud_anim::kIsRemind);
    rules.BoxSilver = Icon(hop, "box/silver", kBox).Moving(Idle::Bob).CuedBy(boxes, hud_anim::kIsRemind);
    shown.TapBox = BareButton(boxes, {kBox, kBox}).Fill().Named("found_box_tap");
    rules.Box = shown;
    Paragraph(column, "Open it in the garage", kCard.x - 30, text::Dark(22));
    return rules;
}

} // namespace gm::hud
