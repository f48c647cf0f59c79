// The bar of counters across the top of the map, the garage and the launch pad.

#include "content/kit/ui/kit.h"
#include "content/panels/map/map_panels.h"
#include "content/panels/shop/vip_look.h"
#include "content/sounds/sound_paths.h"
#include "engine/animation/animator.h"
#include "gameplay/map/map_anim.h"
#include "gameplay/shop/ui_top_pane.h"

namespace gm::map_panels {
namespace {

using namespace ui;

// One counter described as data. Anim and Text are pointers to members, so the table itself says
// which two fields of UI_TopPane a counter fills, and a new counter needs a row here rather than
// more code in AddCounter.
struct CounterLook {
    Ref<Animator> UI_TopPane::* Anim;
    Ref<Label> UI_TopPane::* Text;
    const char* Icon;
    const char* Name;
    float Width;
};

constexpr CounterLook kResources[] = {
    {&UI_TopPane::Alloy_Anim, &UI_TopPane::Alloy_Text, "resource/alloy", "Alloy", 130},
    {&UI_TopPane::Chems_Anim, &UI_TopPane::Chems_Text, "resource/chems", "Chems", 116},
    {&UI_TopPane::Energycell_Anim, &UI_TopPane::Energycell_Text, "resource/energycell", "Energycell", 106},
    {&UI_TopPane::Electronics_Anim, &UI_TopPane::Electronics_Text, "resource/electronics", "Electronics", 106},
};
constexpr CounterLook kKeys[] = {
    {&UI_TopPane::KeysSilver_Anim, &UI_TopPane::KeysSilver_Text, "key/silver", "KeysSilver", 96},
    {&UI_TopPane::KeysGolden_Anim, &UI_TopPane::KeysGolden_Text, "key/golden", "KeysGolden", 96},
};
// Kept out of kResources because it is added on its own, last. With it the resources row holds 130
// + 116 + 106 + 106 + 150 = 608 of counters and four gaps of 10, so 648 in all.
constexpr CounterLook kRubies{&UI_TopPane::Currensy_Anim, &UI_TopPane::Currensy_Text, "resource/ruby", "Currensy", 150};
constexpr CounterLook kStars{&UI_TopPane::Stars_Anim, &UI_TopPane::Stars_Text, "item/star", "Stars", 112};

// A counter whose icon jumps while it counts, up or down.
void AddCounter(Node& group, UI_TopPane& rules, const CounterLook& look) {
    const ItemElement counter = Counter(group, look.Icon, "0", look.Width).Named(look.Name);
    auto& animator = counter.node().GetOrAdd<Animator>();
    counter.Icon.PunchedBy(counter, map_anim::kIsRecalculate).PunchedBy(counter, map_anim::kIsDecrease);
    // Member access binds tighter than the pointer-to-member operator, so this reads as
    // rules.*(look.Anim): the table picks the field, and rules is the object it is written in.
    rules.*look.Anim = animator;
    rules.*look.Text = counter.Value.Get<Label>();
}

// The garage's back and exit buttons share a place: off, "is_ON" shrinks whichever stands there away, and on, the
// other one pops up in its stead.
Animator& AnimateSwap(Node& group, std::initializer_list<Node*> buttons) {
    auto& swap = group.GetOrAdd<Animator>();
    // On by default, so neither way into "out" is open at the start and the buttons keep their
    // full size until the parameter is first turned off.
    swap.SetDefault(map_anim::kIsOn, true);
    swap.AddState("rest");
    // The shrunken pose has to outlast its 0.2 seconds, since this state lasts until the parameter
    // comes on again.
    AnimState& out = swap.AddState("out").KeepPose();
    AnimState& in = swap.AddState("in");
    // Both curves go on every button, because the animator is not told which one is standing
    // there. "in" starts at 0.01, just where "out" ends, so the size does not jump between them.
    for (Node* button : buttons) {
        out.Scale(*button, {{0, 1}, {0.2f, 0.01f, Ease::In}});
        in.Scale(*button, {{0, 0.01f}, {0.25f, 1, Ease::Overshoot}});
    }
    swap.AddTransition("rest", "out").When(map_anim::kIsOn, false);
    // Lets a pop-up be cut short: without this way out, turning off during "in" would have to wait
    // for "rest" first.
    swap.AddTransition("in", "out").When(map_anim::kIsOn, false);
    swap.AddTransition("out", "in").When(map_anim::kIsOn);
    swap.AddTransition("in", "rest").AtEnd();
    return swap;
}

Element AddGroup(Node& pane, std::string name) {
    return Row(pane, 10).Named(std::move(name));
}

} // namespace

// Builds the bar under the screen node and adds the rules component to the pane, then fills its
// references as the parts are made. The returned reference is to that component, which lives on
// the pane.
UI_TopPane& BuildTopPane(Node& screen) {
    const Element pane = TopPane(screen).Animated(Entrance::FromTop);
    auto& rules = pane.Add<UI_TopPane>();
    rules.ShowAnimator = pane.Get<Animator>();

    const Element left = AddGroup(pane, "left");
    rules.LeftPanel = left;
    rules.Settings_Btn = IconButton(left, "glyph/settings", Role::Navigate, {62, 54}).Named("Settings_Btn");
    rules.Back_Btn =
        IconButton(left, "shape/arrow-left", Role::Navigate, {62, 54}).Named("Back_Btn").Sounding(sounds::kUiBack);
    rules.Exit_Btn =
        IconButton(left, "shape/arrow-left", Role::Close, {62, 54}).Named("Exit_Btn").Sounding(sounds::kUiBack);
    // Both button references must be set before this line, as they are dereferenced here. The
    // animator goes on the left group, the parent of the two.
    rules.BackChangAnimator = AnimateSwap(left.node(), {&rules.Back_Btn->node(), &rules.Exit_Btn->node()});
    const Element vip = Row(left, 6).Named("VIP");
    rules.VIP_obj = vip;
    Tag(vip, "VIP", Role::Special, 22);
    rules.VIP_Text = Value(vip, "", text::White(20));
    rules.btnVIP = BareButton(vip, {60, 40}).Loose().Named("btnVIP");
    vip.node().SetActive(false);

    // Takes up the free width, which pushes the right group to the far end.
    Spacer(pane).Grow();
    const Element right = AddGroup(pane, "right");
    rules.RightPanel = right;
    const Element stars = AddGroup(right, "stars");
    rules.Stars_Obj = stars;
    AddCounter(stars, rules, kStars);
    const Element resources = AddGroup(right, "resources");
    rules.Resources_Obj = resources;
    for (const CounterLook& look : kResources)
        AddCounter(resources, rules, look);
    const Element keys = AddGroup(right, "keys");
    rules.Keys_Obj = keys;
    for (const CounterLook& look : kKeys)
        AddCounter(keys, rules, look);
    // Added after the keys are built but still to the resources group, so the rubies stand last
    // among the resources and are shown or hidden with them.
    AddCounter(resources, rules, kRubies);
    const ButtonElement shop = IconButton(right, "shape/plus", Role::Go, {44, 46}).Named("Shop_Btn");
    rules.Shop_Btn = shop;
    // A VIP player's way to the shop wears a gold crown in place of the plus, on every screen with the bar.
    AddVipLook(shop.Icon, "glyph/crown", color::kYellow);
    return rules;
}

} // namespace gm::map_panels
