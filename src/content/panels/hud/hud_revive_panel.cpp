// The offer of a revive: for a booster, for a video, or free to a VIP.

#include "content/kit/ui/kit.h"
#include "content/panels/hud/hud_parts.h"
#include "gameplay/hud/hud_revive.h"

namespace gm::hud {
namespace {

using namespace ui;

// The booster's spot takes this size as well, and the caption's width is worked out from it.
constexpr Vec2 kButton{196, 96};

ButtonElement AddOffer(Node& parent, std::string name, std::string key, Sprite icon, Role role) {
    const ButtonElement button = BlankButton(parent, role, kButton).Named(std::move(name));
    Icon(button.Content, std::move(icon), 54);
    // The caption gets what the icon and the margins leave: 196 - 84 = 112 wide beside a 54 icon.
    Text(button.Content, std::move(key), text::White(30)).Width(kButton.x - 84);
    return button;
}

} // namespace

// Builds the dialog and hands its parts to the HUD_Revive on the root, which is returned for the
// caller to keep. The rules sit outside the dialog's own "panel" node.
HUD_Revive& BuildRevive(Node& screen) {
    const Element root = Group(screen, "revive");
    auto& rules = root.Add<HUD_Revive>();
    const DialogElement dialog = Dialog(root.node().AddChild("panel"), "REVIVE?",
                                        {.Size = {660, 430}, .Header = Role::Close, .Closable = false});
    rules.Panel = dialog.Animator->node();
    rules.ShowAnimator = dialog.Animator;

    const Element clock = Spot(dialog.Body, "spot", 150, 150);
    Ring(clock, 150, 14, color::kWarning, 1).Moving(Idle::Pulse, 2);
    rules.Timer_Text = Value(clock, "5", text::Gold(46)).Width(120);
    Paragraph(dialog.Body, "Get back on the road!", 560, text::Dark(24));

    const Element buttons = Row(dialog.Buttons, 14);
    // The spot is as large as the button, so the booster takes the same 196 by 96 in the row as
    // the other two offers.
    const Element booster = Spot(buttons, "booster", kButton.x, kButton.y);
    const ButtonElement useBooster = AddOffer(booster, "UseBooster_But", "USE", "item/heart", Role::Go);
    rules.UseBooster_But = useBooster;
    // The rules keep the badge's text, not the badge.
    rules.ReviveCount = Badge(useBooster.Face, "x0", Role::Navigate, 48).Astride(anchor::kTopRight, -10, -8).Value;
    rules.WatchAD_But = AddOffer(buttons, "WatchAD_But", "FREE", "menu/clapperboard", Role::Selected);
    rules.VIP_But = AddOffer(buttons, "VIP_But", "VIP", "menu/crown", Role::Special);
    return rules;
}

} // namespace gm::hud
