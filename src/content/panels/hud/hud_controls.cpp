// The three button sets of the in-play panel, and the stick. The car also answers its keys in every scheme.

#include "content/kit/ui/kit.h"
#include "content/panels/hud/hud_parts.h"
#include "engine/ui/picture.h"
#include "engine/ui/pointer.h"
#include "gameplay/hud/controls/hud_controlls.h"
#include "gameplay/hud/controls/hud_joistick.h"
#include "gameplay/hud/hud_anim.h"
#include "gameplay/hud/hud_controller.h"

namespace gm::hud {
namespace {

using namespace ui;

constexpr float kSteering = 120;
constexpr float kBomb = 106;
constexpr float kTurbo = 130;
constexpr float kTurboRing = 158;
constexpr float kStick = 210;

using Handler = void (HUD_Controlls::*)(bool);

// Held while the finger is down.
ButtonElement AddPedal(Node& parent, std::string name, HUD_Controlls& rules, Handler handler, Sprite icon, Role role,
                       float diameter) {
    const ButtonElement pedal = Pedal(parent, std::move(icon), role, diameter);
    pedal.Named(std::move(name));
    auto& events = pedal.Get<PointerEvents>();
    events.Down.Add(&rules, [&rules, handler] { (rules.*handler)(true); });
    events.Up.Add(&rules, [&rules, handler] { (rules.*handler)(false); });
    return pedal;
}

Element AddArrow(Node& parent, HUD_Controlls& rules, bool isLeft) {
    return AddPedal(parent, isLeft ? "btnLeft" : "btnRight", rules,
                    isLeft ? &HUD_Controlls::LeftButton : &HUD_Controlls::RightButton,
                    isLeft ? "shape/arrow-left" : "shape/arrow-right", Role::Navigate, kSteering);
}

// A pulsing glow behind the button in `holder`, which the tutorial switches on.
Ref<Animator> AddHighlight(Node& holder, float diameter) {
    const Element glow = Box(holder, box::Glow(Role::Selected, BoxStyle::kRound)).Size(diameter, diameter);
    glow.node().SetAsFirstSibling();
    glow.ShownBy(holder, hud_anim::kIsOn, Entrance::Fade).Moving(Idle::Pulse);
    return holder.GetOrAdd<Animator>();
}

Element AddBomb(Node& parent, HUD_Controlls& rules) {
    const Element holder = Spot(parent, "bomb", kBomb, kBomb);
    const ButtonElement bomb =
        AddPedal(holder, "btnBomb", rules, &HUD_Controlls::BombButton, "bomb/1", Role::Close, kBomb);
    rules.btnBomb = bomb;
    rules.BombIco = bomb.Icon;
    rules.BombBut_Counter = Badge(bomb.Face, "x0", Role::Navigate, 46).Astride(anchor::kTopRight, -12, -10).Value;
    return holder;
}

// An arc round the turbo button, and a thin one above it that is full at a third of the reserve.
Element AddTurbo(Node& parent, HUD_Controlls& rules) {
    const Element holder = Spot(parent, "turbo", kTurboRing, kTurboRing);
    const BarElement ring = Ring(holder, kTurboRing, 11, color::kIce, 1);
    rules.FillIco = ring.Level;
    BoxStyle arc = box::Flat(Color::Clear, BoxStyle::kRound);
    arc.Border = color::kYellow;
    arc.BorderWidth = 5;
    const Element charge = Box(holder, arc).Size(kTurboRing + 18, kTurboRing + 18).Turned(54);
    charge.Get<Picture>().FillDirection = Fill::Clockwise;
    rules.FillProgress = charge;

    const ButtonElement turbo =
        AddPedal(holder, "btnTurbo", rules, &HUD_Controlls::TurboButton, "item/turbo", Role::Selected, kTurbo);
    rules.btnTurbo = turbo;
    // The ring and its charge belong to the button: the first level's lessons keep it hidden until turbo is taught,
    // and an empty ring would stand in the corner meanwhile.
    for (Node* part : {&charge.node(), &ring.node()}) {
        part->SetParent(turbo, Keep::LocalPose);
        part->SetAsFirstSibling();
    }
    turbo.Icon.At(0, 12);
    Text(turbo.Face, "TURBO", text::White(21)).Width(kTurbo - 30).At(anchor::kBottom, 0, 17);
    // The reserve is on the bar of the car's card; these stay out of sight.
    const Element numbers = Row(holder).Hidden();
    rules.TurboBut_Current = Value(numbers, "0");
    rules.TurboBut_Max = Value(numbers, "/0");
    return holder;
}

HUD_Controlls& AddSet(Node& panel, std::string name, Ref<HUD_Controlls>& field) {
    const Element set = Group(panel, std::move(name));
    auto& rules = set.Add<HUD_Controlls>();
    rules.containerLeft = Group(set, "left");
    rules.containerRight = Group(set, "right");
    field = rules;
    return rules;
}

// Bomb and turbo side by side in the right-hand corner.
void AddRightCorner(HUD_Controlls& rules) {
    AddTurbo(*rules.containerRight, rules).At(anchor::kBottomRight, -kMargin + 6, kMargin - 6);
    AddBomb(*rules.containerRight, rules).At(anchor::kBottomRight, -kMargin - kTurboRing - 6, kMargin + 2);
}

// Both arrows on the left.
void BuildStandard(Node& panel, HUD_Controller& owner) {
    HUD_Controlls& rules = AddSet(panel, "standard", owner.Controlls);
    AddArrow(*rules.containerLeft, rules, true).At(anchor::kBottomLeft, kMargin + 10, kMargin + 6);
    AddArrow(*rules.containerLeft, rules, false).At(anchor::kBottomLeft, kMargin + 24 + kSteering, kMargin + 6);
    AddRightCorner(rules);
}

// One arrow in each corner, the bomb above the left and the turbo above the right.
void BuildClassic(Node& panel, HUD_Controller& owner) {
    HUD_Controlls& rules = AddSet(panel, "classic", owner.ControllsGRM3);
    AddArrow(*rules.containerLeft, rules, true).At(anchor::kBottomLeft, kMargin + 10, kMargin + 6);
    AddBomb(*rules.containerLeft, rules).At(anchor::kBottomLeft, kMargin + 16, kMargin + kSteering + 26);
    AddArrow(*rules.containerRight, rules, false).At(anchor::kBottomRight, -kMargin - 10, kMargin + 6);
    AddTurbo(*rules.containerRight, rules).At(anchor::kBottomRight, -kMargin + 8, kMargin + kSteering + 14);
}

// The stick steers towards where it points on the screen.
void BuildJoystick(Node& panel, HUD_Controller& owner) {
    HUD_Controlls& rules = AddSet(panel, "joystick", owner.ControllsJoystick);
    const Element stick = Stick(*rules.containerLeft, kStick).At(anchor::kBottomLeft, kMargin - 30, kMargin - 40);
    auto& steering = stick.Add<HUD_Joistick>();
    steering.Joystick = stick;
    owner.Joistick = steering;
    AddRightCorner(rules);
}

} // namespace

void BuildControls(Node& panel, HUD_Controller& rules) {
    BuildClassic(panel, rules);
    BuildStandard(panel, rules);
    BuildJoystick(panel, rules);
    for (HUD_Controlls* set : {&*rules.Controlls, &*rules.ControllsGRM3, &*rules.ControllsJoystick}) {
        set->btnTurboScalerAnimator = AddHighlight(*set->btnTurbo->node().Parent(), kTurboRing + 40);
        set->btnBombScalerAnimator = AddHighlight(*set->btnBomb->node().Parent(), kBomb + 40);
    }
}

} // namespace gm::hud
