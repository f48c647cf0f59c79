// The first level's hints. Each points at its control, names its key, and waits for the player's "GOT IT!". The
// controls come on screen only once their lesson is over: each hint shows a picture of its own where they will be.

#include "content/panels/tutorial/tutorial_hud.h"

#include "content/kit/ui/kit.h"
#include "content/panels/common/scheme_chooser.h"
#include "content/panels/hud/hud_parts.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "gameplay/tutorial/hud_skip_tutorial_panel.h"
#include "gameplay/tutorial/hud_tutorial.h"
#include "gameplay/tutorial/tutorial_anim.h"

namespace gm {
namespace {

using namespace ui;

constexpr float kChoiceTile = 170;
// As the panel of play has its controls, in units.
constexpr float kSteering = 120, kBomb = 106, kTurbo = 130, kTurboRing = 158;
constexpr float kArrow = 54;
constexpr float kChoiceIcon = 44;
// Below the car, which stands in the middle of the screen while a lesson's hint waits.
constexpr float kLessonButtonDrop = -200;
constexpr float kShowClip = 0.3f; // s: the skip panel's pop, after which its countdown starts

// A dark card with a big line and its key.
Element Hint(Node& parent, std::string line, std::string key, Vec2 anchor, Vec2 offset) {
    const Element card = Column(parent, 4, anchor::kCenter, {16, 14, 16, 14}).At(anchor, offset.x, offset.y);
    Box(card, box::Plate()).Fill().Loose();
    Text(card, std::move(line), text::Gold(34));
    Text(card, std::move(key), text::White(22));
    return card;
}

// A lesson's control as the panel of play will have it, in its place, with the card's arrow over it.
struct Ghost {
    Sprite Icon;
    Role Look;
    float Diameter;
    Vec2 Anchor, Offset; // its corner's, from the screen's same corner
};

void AddGhost(Node& hint, const Ghost& ghost, std::string_view step) {
    const Element button = RoundButton(hint, ghost.Icon, ghost.Look, ghost.Diameter)
                               .At(ghost.Anchor, ghost.Offset.x, ghost.Offset.y)
                               .ShownBy(hint, step, Entrance::Pop)
                               .Moving(Idle::Pulse);
    button.node().Get<Widget>()->BlocksPointer = false;
}

// Gives the card, which the skip window hides while it asks.
Element BuildGizmo(Node& root, HUD_Tutorial& rules) {
    const Element group = Group(root, "gizmo");
    const Element hint = Group(group, "hint");
    rules.StartGizmo_Animator = hint.node().GetOrAdd<Animator>();
    const Element card = Column(hint, 10, anchor::kCenter, {24, 20, 24, 20}).At(anchor::kTop, 0, -110);
    card.ShownBy(hint, tutorial_anim::kIsOn, Entrance::FromTop);
    Box(card, box::Plate()).Fill().Loose();
    Text(card, "ALIENS ARE EATING THE TOWN!", text::Gold(40));
    Text(card, "RAM THEM AND EAT THEM BACK", text::White(26));
    TextButton(card, "GOT IT!", Role::Go, {220, 70})
        .Named("Gizmo_But")
        .Calling(rules, &HUD_Tutorial::StartGizmo_Start_Skip);
    group.Hidden();
    return card;
}

void BuildLessons(Node& root, HUD_Tutorial& rules) {
    const Element group = Group(root, "controls");
    const Element hints = Group(group, "hints");
    rules.ControllsButs_Animator = hints.node().GetOrAdd<Animator>();
    Hint(hints, "HOLD TO STEER", "KEYS: ARROWS OR A AND D", anchor::kBottomLeft, {24, 206})
        .ShownBy(hints, tutorial_anim::kIsStep1, Entrance::FromLeft);
    Hint(hints, "TURBO: RAM THEM!", "KEY: X", anchor::kBottomRight, {-14, 236})
        .ShownBy(hints, tutorial_anim::kIsStep2, Entrance::FromRight);
    Hint(hints, "DROP A BOMB!", "KEY: SPACE", anchor::kBottomRight, {-120, 190})
        .ShownBy(hints, tutorial_anim::kIsStep3, Entrance::FromRight);
    // Where the panel of play puts them in the usual scheme: both arrows at the left, bomb and turbo at the right.
    const float arrows = kMargin + 10, bombs = kMargin + kTurboRing + 6;
    AddGhost(hints, {"shape/arrow-left", Role::Navigate, kSteering, anchor::kBottomLeft, {arrows, kMargin + 6}},
             tutorial_anim::kIsStep1);
    AddGhost(
        hints,
        {"shape/arrow-right", Role::Navigate, kSteering, anchor::kBottomLeft, {arrows + kSteering + 14, kMargin + 6}},
        tutorial_anim::kIsStep1);
    AddGhost(hints, {"item/turbo", Role::Selected, kTurbo, anchor::kBottomRight, {-kMargin - 8, kMargin + 8}},
             tutorial_anim::kIsStep2);
    AddGhost(hints, {"bomb/1", Role::Close, kBomb, anchor::kBottomRight, {-bombs, kMargin + 2}},
             tutorial_anim::kIsStep3);
    const std::pair<std::string_view, Vec2> kArrows[] = {
        {tutorial_anim::kIsStep1, {arrows + kSteering + 7 - kArrow / 2, kMargin + 6 + kSteering + 6}},
        {tutorial_anim::kIsStep2, {-kMargin - 8 - kTurbo / 2 - kArrow / 2, kMargin + 8 + kTurbo + 6}},
        {tutorial_anim::kIsStep3, {-bombs - kBomb / 2 - kArrow / 2, kMargin + 2 + kBomb + 6}},
    };
    for (const auto& [step, at] : kArrows) {
        const Vec2 corner = at.x < 0 ? anchor::kBottomRight : anchor::kBottomLeft;
        const float x = at.x < 0 ? at.x + kArrow : at.x;
        Icon(hints, "shape/arrow-down", kArrow, text::Colored(0, color::kYellow))
            .At(corner, x, at.y)
            .ShownBy(hints, step, Entrance::Pop)
            .Moving(Idle::Bob);
    }
    for (const std::string_view step : {tutorial_anim::kIsStep1, tutorial_anim::kIsStep2, tutorial_anim::kIsStep3}) {
        TextButton(hints, "GOT IT!", Role::Go, {240, 78})
            .Named("Lesson_But_" + std::string(step))
            .At(anchor::kCenter, 0, kLessonButtonDrop)
            .ShownBy(hints, step, Entrance::Pop, 0.4f)
            .Calling(rules, &HUD_Tutorial::Controlls_State_Skip);
    }
    group.Hidden();
}

// Three tiles, one for each control scheme in the settings' order, each with its buttons as they lie; the one
// picked glows.
void BuildChoice(Node& root, HUD_Tutorial& rules) {
    const Element group = Group(root, "choice");
    const DialogElement dialog =
        Dialog(group.node().AddChild("dialog"), "CHOOSE YOUR CONTROLS", {.Size = {680, 430}, .Closable = false});
    rules.ChengControlls_Animator = dialog.Animator;
    const Element tiles = Row(dialog.Body, 24);
    Ref<Animator>* panels[] = {&rules.ChengControlls_Panel1, &rules.ChengControlls_Panel2,
                               &rules.ChengControlls_Panel3};
    for (int scheme = 0; scheme < 3; ++scheme) {
        const char* name = SchemeName(scheme);
        const Element tile = hud::Spot(tiles, name, kChoiceTile, kChoiceTile);
        *panels[scheme] = tile.node().GetOrAdd<Animator>();
        Box(tile, box::Glow(Role::Selected, BoxStyle::kRound))
            .Size(kChoiceTile + 40, kChoiceTile + 40)
            .ShownBy(tile, tutorial_anim::kIsOn, Entrance::Fade)
            .Moving(Idle::Pulse);
        const ButtonElement pick = BlankButton(tile, Role::Navigate, {kChoiceTile, kChoiceTile}).Named(name);
        const Element buttons = Row(pick.Content, 2).At(0, 12);
        for (const Sprite& icon : SchemeIcons(scheme))
            Icon(buttons, icon, kChoiceIcon);
        pick.Calling(rules, [&rules, scheme] { rules.ChengControll_ID(scheme); });
        Text(tile, name, text::White(22)).At(anchor::kBottom, 0, 10);
    }
    dialog.AddButton("OK", Role::Go).Named("Choice_OK").Calling(rules, &HUD_Tutorial::ChengControlls_Compleate);
    group.Hidden();
}

// Gives the node of the window's animator.
Node& BuildSkipPanel(Node& root) {
    const Element group = Group(root, "skip_tutorial");
    auto& rules = group.Add<HUD_SkipTutorialPanel>();
    const DialogElement dialog =
        Dialog(group.node().AddChild("dialog"), "SKIP THE TUTORIAL?", {.Size = {600, 360}, .Closable = false});
    rules.animator = dialog.Animator;
    dialog.AddMessage("YOU CAN LEARN THE CONTROLS LATER IN THE SETTINGS");
    rules.txtTimer = Value(dialog.Body, "(10)", text::Dark(30)).Get<Label>();
    rules.btnYes = dialog.AddButton("YES", Role::Close).Named("SkipTutorial_Yes").Get<Button>();
    rules.btnNo = dialog.AddButton("NO", Role::Go).Named("SkipTutorial_No").Get<Button>();
    // The countdown starts once the window has popped in.
    StateMachine& clip = dialog.Animator->AddLayer();
    clip.AddState("out");
    clip.AddState("in").At(kShowClip, Bind(&rules, &HUD_SkipTutorialPanel::AnimEvent_OnShowPanelChoise));
    clip.AddTransition("out", "in").When(tutorial_anim::kIsOn);
    clip.AddTransition("in", "out").When(tutorial_anim::kIsOn, false);
    return dialog.Animator->node();
}

// A canvas of its own, over the HUD, since the template is built before it is put below the HUD.
void BuildTutorialHud(Node& root) {
    const Element overlay = Screen(root, order::kTutorial);
    auto& rules = overlay.Add<HUD_Tutorial>();
    const Element gizmo = BuildGizmo(overlay, rules);
    BuildLessons(overlay, rules);
    BuildChoice(overlay, rules);
    // Its big line would show above the window's header.
    gizmo.HiddenBy(BuildSkipPanel(overlay));
}

} // namespace

void RegisterTutorialHud() {
    Templates::Register("tutorial_HUD", BuildTutorialHud);
    RegisterTutorialHints();
    RegisterCinemaPanel();
}

} // namespace gm
