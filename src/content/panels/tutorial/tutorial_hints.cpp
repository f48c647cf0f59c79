// The map's and the garage's tutorial hints: a card for each part, one after another at "is_NEXT". Past its last part
// a hint is out of sight and lets every touch through, since hints are never destroyed.

#include "content/kit/ui/kit.h"
#include "content/panels/tutorial/hint_placer.h"
#include "content/panels/tutorial/tutorial_hud.h"
#include "content/sounds/sound_paths.h"
#include "engine/scene/template.h"
#include "gameplay/tutorial/tutorial_anim.h"
#include "gameplay/tutorial/tutorial_hint_parts.h"

namespace gm {
namespace {

using namespace ui;

struct HintPart {
    const char* Line;
    Vec2 Anchor; // where the control it points at is
    Vec2 Offset;
    HintPlacer::Side Stand = HintPlacer::Side::Auto;
    bool TapAnywhere = false; // it waits for a tap anywhere rather than on a control, and says so
};

struct HintTemplate {
    const char* Path;
    std::vector<HintPart> Parts;
};

constexpr Vec2 kBottomRight = anchor::kBottomRight, kBottomLeft = anchor::kBottomLeft, kTopLeft = anchor::kTopLeft;
constexpr Vec2 kCentre = anchor::kCenter;
constexpr HintPlacer::Side kBelow = HintPlacer::Side::Below, kLeft = HintPlacer::Side::Left;
constexpr float kBesideWidth = 196; // of the line of a card beside its control

const HintTemplate kHints[] = {
    {"Tutorial/Map_Garage", {{"YOUR CAR CAN DO BETTER: OPEN THE GARAGE", kBottomRight, {-40, 150}}}},
    {"Tutorial/Garage_Tuning",
     {{"OPEN TUNING", kBottomLeft, {40, 150}},
      // Beside the button: the strip of tiers runs above it.
      {"UPGRADE YOUR CAR", kBottomRight, {-300, 40}, kLeft},
      {"BACK TO THE MAP", kTopLeft, {40, -110}}}},
    {"Tutorial/Map_Level",
     {{"TAP THE FIRST LEVEL", kCentre, {0, 160}},
      // Beside the button: the briefing's missions are above it.
      {"PLAY!", kBottomRight, {-300, 40}, kLeft}}},
    {"Tutorial/Map_DailyBonus",
     {{"A GIFT FOR YOU EVERY DAY", kBottomLeft, {40, 150}},
      // Below the day, in the window's free lower part: above it the card would cross the window's header.
      {"TAKE IT", kCentre, {0, -150}, kBelow},
      {"OPEN IT IN THE GARAGE", kBottomRight, {-40, 150}}}},
    {"Tutorial/Garage_GiftBox",
     {{"OPEN THE GIFTS", kBottomLeft, {40, 150}},
      // Beside the box's button, whose title stands above it.
      {"OPEN THE CHEST", kCentre, {0, -150}, kLeft},
      {"TAKE YOUR REWARD", kCentre, {310, -274}},
      {"BACK TO THE MAP", kTopLeft, {40, -110}}}},
    {"Tutorial/Map_Level2", {{"ON TO THE NEXT STAGE", kCentre, {0, 160}}}},
    {"Tutorial/Map_Play", {{"PLAY!", kBottomRight, {-300, 40}, kLeft}}},
    {"Tutorial/Map_NewGadget",
     // Under the announcement of the gadget, which fills the middle of the screen.
     {{"A NEW GADGET IS WAITING", kCentre, {0, -272}, HintPlacer::Side::Auto, true},
      {"OPEN THE GARAGE", kBottomRight, {-40, 150}}}},
    {"Tutorial/Garage_Equipment",
     {{"OPEN TUNING", kBottomLeft, {40, 150}},
      {"OPEN THE EQUIPMENT", kBottomLeft, {40, 150}},
      {"PICK THE NEW GADGET", kCentre, {0, -150}},
      // Below the item's buttons, where the next row of the list is: its name and price stay in view.
      {"BUY IT", kBottomRight, {-40, 150}, kBelow},
      {"FIT IT ON YOUR CAR", kBottomRight, {-40, 150}, kBelow},
      {"BACK TO THE MAP", kTopLeft, {40, -110}}}},
    {"Tutorial/Garage_Cards",
     {{"YOU HAVE CARDS ENOUGH FOR AN UPGRADE", kCentre, {0, 150}, HintPlacer::Side::Auto, true},
      {"UPGRADE WITH CARDS", kBottomRight, {-40, 150}}}},
};

void BuildHint(Node& root, const HintTemplate& hint) {
    const Element screen = Screen(root, order::kTutorial);
    auto& animator = screen.node().GetOrAdd<Animator>();
    auto& state = screen.Add<Tutorial_State>();
    state.StateAnimator = animator;
    auto& placer = screen.Add<HintPlacer>();
    placer.State = state;
    const int parts = static_cast<int>(hint.Parts.size());
    for (int i = 0; i < parts; ++i) {
        const HintPart& part = hint.Parts[i];
        // A card beside its control keeps narrow, clear of what lies to the left of it (the price of an upgrade).
        const bool isBeside = part.Stand == kLeft;
        const Element card =
            Column(screen, 6, anchor::kCenter, Insets{18, 14, 18, 14}).At(part.Anchor, part.Offset.x, part.Offset.y);
        Box(card, box::Plate()).Fill().Loose();
        if (isBeside)
            Paragraph(card, part.Line, kBesideWidth, text::Gold(24));
        else
            Text(card, part.Line, text::Gold(30));
        Ref<Widget> pointer;
        if (part.TapAnywhere) {
            Icon(card, "shape/star", 48, text::Colored(0, color::kYellow)).Moving(Idle::Bob);
            Text(card, "TAP TO GO ON", text::White(20));
        } else {
            // Out of the card's layout: the placer stands it between the card and the control, and turns it.
            const Element holder = Element(card.node().AddChild("arrow")).Size(48, 48).Loose().Hidden();
            Icon(holder, "shape/arrow-down", 48, text::Colored(0, color::kYellow));
            pointer = holder.node().Get<Widget>();
        }
        card.ShownAt(screen, "part", i, Entrance::Pop).Heard(sounds::kUiHint);
        placer.Cards.push_back({.Plate = card.node().Get<Widget>(),
                                .Arrow = pointer,
                                .Home = card.node().Get<Widget>()->Position(),
                                .Stand = part.Stand});
    }
    // Each "is_NEXT" counts one part on; the count past the last shows nothing.
    StateMachine& counter = animator.AddLayer();
    for (int i = 0; i <= parts; ++i) {
        counter.AddState(fmt::format("part_{}", i)).OnEnter([&animator, i] { animator.SetInt("part", i); });
        if (i > 0)
            counter.AddTransition(fmt::format("part_{}", i - 1), fmt::format("part_{}", i))
                .OnTrigger(tutorial_anim::kIsNext);
    }
}

} // namespace

void RegisterTutorialHints() {
    for (const HintTemplate& hint : kHints)
        Templates::Register(hint.Path, [&hint](Node& root) { BuildHint(root, hint); });
}

} // namespace gm
