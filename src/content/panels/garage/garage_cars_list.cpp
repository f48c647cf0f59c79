// The cars category: a row of every car at the bottom right, and above it what the selected car needs.

#include "content/kit/ui/kit.h"
#include "content/panels/garage/garage_panels.h"
#include "engine/animation/animator.h"
#include "gameplay/garage/garage_anim.h"
#include "gameplay/garage/panels/garage_ui_cars.h"

namespace gm::garage_panels {
namespace {

using namespace ui;

// The height is tied to the list below: 104 plus the padding of 12 above and below fills the 128
// of the scroll row exactly.
constexpr Vec2 kCar{104, 104};
constexpr float kGap = 8;
constexpr float kSides = kGap; // at the ends; no wider, or the next car would peek in
// The strip holds whole cars, so that none stands cut at its end before it is swept; the bar says there are more.
constexpr int kCarsShown = 5;
// Two ends of 8, five cars of 104 and four gaps of 8 make 16 + 520 + 32 = 568. The plate then adds
// 6 on each side.
constexpr float kStrip = 2 * kSides + kCarsShown * kCar.x + (kCarsShown - 1) * kGap;
constexpr float kWidth = kStrip + 12;

// Three animators sit on three nested nodes, and each mark names the one it listens to: the node
// for the selection, the button for owned and equipped, the face for locked. A mark given another
// node would miss its flag.
void BuildCarButton(Node& node) {
    const Element holder = Element(node).Size(kCar.x, kCar.y);
    auto& car = node.Add<Garage_UI_Cars_Button>();
    const ButtonElement button = BareButton(holder, kCar);
    car.But = button;
    car.SelectedAnimator = node.GetOrAdd<Animator>();
    car.StateAnimator = button.node().GetOrAdd<Animator>();
    car.LockedAnimator = button.Face.node().GetOrAdd<Animator>();
    Box(button.Face, box::Button(Role::Idle, 16)).Fill();
    Box(button.Face, box::Button(Role::Selected, 16)).Fill().ShownBy(node, garage_anim::kIsOn, Entrance::Fade);
    // Placed after both faces and before the picture, so the shade darkens the tile, selected or
    // not, but leaves the car drawn over it bright.
    car.LockedBGGO = Box(button.Face, box::Flat(Color::Hex(0x231742, 0.45f), 16)).Fill();
    car.Ico = Icon(button.Face, "car/gator", 84).At(0, 6);
    car.LevelText = Value(button.Face, "", text::White(22))
                        .At(anchor::kBottomRight, -8, 4)
                        .ShownBy(button, garage_anim::kIsOwned, Entrance::Cut);
    const Element stars = Row(button.Face, 2).At(anchor::kBottomLeft, 6, 4);
    car.NeedStarsCountGO = stars;
    Icon(stars, "item/star", 22);
    car.TxtNeedStars = Value(stars, "0", text::White(18));
    car.LockedGO = Icon(button.Face, "glyph/lock", 30).At(anchor::kTopRight, -6, -6);
    // Shares its corner with the tick below and follows the face's animator, while the lock in the
    // opposite corner is handed over as the object LockedGO.
    Icon(button.Face, "glyph/lock", 34).At(anchor::kTopLeft, 6, -6).ShownBy(button.Face, garage_anim::kIsLocked);
    Icon(button.Face, "glyph/check-circle", 24, text::Colored(24, color::kLime))
        .At(anchor::kTopLeft, 6, -6)
        .ShownBy(button, garage_anim::kIsEquiped);
    car.markerNewGO = Badge(button.Face, "!").Hidden();
}

} // namespace

Garage_UI_Cars& BuildCars(Node& screen) {
    const Element root = Group(screen, "cars").Fill();
    auto& cars = root.Add<Garage_UI_Cars>();
    cars.ShowAnimator = root.node().GetOrAdd<Animator>();

    const Element plate = Plate(root, {kWidth, 132}).At(anchor::kBottomRight, -kMargin, kMargin).Named("car_list");
    plate.ShownBy(root, garage_anim::kIsOn, Entrance::FromBottom);
    const ScrollElement list = ScrollRow(plate, {kStrip, 128}, kGap, {kSides, 12}).At(0, 0);
    cars.grid = list.Content;
    // Only the first button is made here, so CarsButs starts with one entry, built wholly by
    // BuildCarButton.
    Node& first = list.Content.node().AddChild("car", BuildCarButton);
    cars.CarsButs.push_back(first.Get<Garage_UI_Cars_Button>());

    // Tags, requirement and buttons stand in one row held at its right end. The offset of 144
    // clears the list's plate, 132 high, by 12.
    const Element status = Row(root, 10).At(anchor::kBottomRight, -kMargin, kMargin + 144).Named("car_status");
    status.ShownBy(root, garage_anim::kIsOn, Entrance::FromRight);
    cars.carStatus_Owned_GO = Tag(status, "OWNED", Role::Go, 22);
    cars.carStatus_Locked_GO = Tag(status, "LOCKED", Role::Close, 22);
    const Element need = Plate(status, {340, 64}).Named("requirement");
    cars.carStatus_UnlockPrerequest_GO = need;
    cars.txtUnlockPrerequest = Text(need, "", text::White(22)).Width(320);
    cars.btnTuning = TextButton(status, "TUNING", Role::Go, {220, 72}, "menu/wrench");
    cars.Unlock_But = TextButton(status, "UNLOCK", Role::Selected, {200, 72});
    cars.FindInMap_But = TextButton(status, "FIND ON MAP", Role::Navigate, {220, 72}, "menu/planet");
    return cars;
}

} // namespace gm::garage_panels
