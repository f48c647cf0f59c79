// The gift-box category: the queue of boxes won, the way to one on the map, and the silver-key forge.

#include "content/kit/ui/kit.h"
#include "content/panels/garage/garage_panels.h"
#include "content/sounds/sound_paths.h"
#include "engine/animation/animator.h"
#include "gameplay/garage/garage_anim.h"
#include "gameplay/garage/panels/forge_key_controller.h"
#include "gameplay/garage/panels/garage_ui_boxes.h"

namespace gm::garage_panels {
namespace {

using namespace ui;

// The column inside is inset by 16 on each side, so 420 leaves 388 for the title and the forge
// row, both 380 wide.
constexpr Vec2 kPlate{420, 500};
constexpr int kQueuePlaces = 4;
constexpr Vec2 kForgeRow{380, 84};

// Places are pushed left to right, so an index in MiniBoxes_PipeLine is a place in the row. Four
// sockets of 76 with three gaps of 8 take 328 of the 388 inside the plate.
void BuildQueue(Node& body, Garage_UI_Boxes& boxes) {
    const Element row = Row(body, 8).Named("queue");
    for (int i = 0; i < kQueuePlaces; ++i) {
        const Element place = Box(row, box::Socket()).Size(76, 76);
        boxes.MiniBoxes_PipeLine.push_back(Icon(place, "box/golden", 64).Get<Picture>());
    }
    boxes.MiniBoxes_PipeLine_Plases = Tag(row, "FULL", Role::Close, 18).Astride(anchor::kTopRight);
}

// Both rows fill the same 380 by 96 spot and neither is hidden here, so which one is seen rests
// with the holder of paneUnlock and paneGetBoxs. The fixed size keeps the forge below from
// shifting with the choice.
void BuildWaiting(Node& body, Garage_UI_Boxes& boxes) {
    const Element state = Group(body, "box_state").Size(kForgeRow.x, 96);
    const Element waiting = Row(state, 10).Named("waiting").Fill();
    boxes.paneUnlock = waiting;
    // Of no kind: the queue above shows whether the box at its head is golden or silver.
    Icon(waiting, "glyph/gift", 64, text::Gold(0));
    Text(waiting, "A BOX IS WAITING", text::White(24)).Width(260);
    const Element empty = Row(state, 10).Named("empty").Fill();
    boxes.paneGetBoxs = empty;
    Text(empty, "FIND BOXES ON THE MAP", text::White(22)).Width(200);
    boxes.btnGetBoxes = TextButton(empty, "GET BOXES", Role::Navigate, {170, 70}, "menu/planet");
}

// Three rows share one spot, one for each stage: the offer, the running timer and the finished
// key. Their order matters, as a later sibling lies above an earlier one.
void BuildForge(Node& body, ForgeKeyController& forge) {
    const Element head = Row(body, 8);
    Icon(head, "key/silver", 44);
    Text(head, "FORGE A SILVER KEY", text::Gold(26)).Width(300);
    const Element spot = Group(body, "forge").Size(kForgeRow.x, kForgeRow.y);

    const Element offer = Row(spot, 14).Named("offer").Fill();
    forge.panelForgeKeyGO = offer;
    forge.TextPrice = Amount(offer, "resource/ruby", "100", text::White(30)).Value;
    forge.Forge_But = TextButton(offer, "FORGE", Role::Go, {190, 78}, "key/silver").Sounding(sounds::kForgeStart);

    // It lies over the forge button, so that a running forge cannot be started again.
    const Element timer = Row(spot, 10).Named("timer").Fill().Blocking();
    forge.panelMakeKeyTimerGO = timer;
    const Element clock = Column(timer, 4).Width(170);
    forge.TextTimeLeft = Value(clock, "40S", text::White(26));
    forge.ImageTimeLeft = Bar(clock, {160, 18}, Role::Selected, 1).Level;
    forge.SkipTimer_But = TextButton(timer, "SPEED UP", Role::Selected, {190, 78}, "glyph/clock-fast");

    const Element ready = Row(spot, 14).Named("ready").Fill();
    forge.panelForgedKey_GetKeyGO = ready;
    Icon(ready, "key/silver", 70).Moving(Idle::Pulse);
    forge.GetKey_But = TextButton(ready, "TAKE", Role::Go, {190, 78}).Sounding(sounds::kForgeDone);
}

} // namespace

// The plate is shown by the kIsOn bool of the animator on `root`, the same one handed out as
// ShowAnimator, so setting that bool through the returned object brings in the whole category.
Garage_UI_Boxes& BuildGifts(Node& screen) {
    const Element root = Group(screen, "gifts").Fill();
    auto& boxes = root.Add<Garage_UI_Boxes>();
    boxes.ShowAnimator = root.node().GetOrAdd<Animator>();
    const Element plate = Plate(root, kPlate).At(anchor::kTopRight, -kMargin, -84).Named("gift_boxes");
    plate.ShownBy(root, garage_anim::kIsOn, Entrance::FromRight);
    const Element body = Column(plate, 12).Fill({16, 16, 16, 16});
    Text(body, "GIFT BOXES", text::Gold(36)).Width(380);
    BuildQueue(body, boxes);
    BuildWaiting(body, boxes);
    // The controller sits on the column, above the three rows it holds, so switching a row off
    // leaves the controller running.
    BuildForge(body, body.Add<ForgeKeyController>());
    return boxes;
}

} // namespace gm::garage_panels
