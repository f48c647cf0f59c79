// "Traps/press", two plates that close across the road, and "Traps/jaws", a mouth in the road that bites.

#include "content/kit/model/palette.h"
#include "content/models/items/fittings.h"
#include "content/templates/weapons/traps/trap_dressing.h"
#include "engine/physics/collider.h"
#include "gameplay/game/layers.h"
#include "gameplay/weapons/traps/trap_press.h"
#include "gameplay/weapons/traps/trap_teeths.h"

namespace gm {
namespace {

using models::At;
namespace items = models::items;
using namespace palette;

constexpr float kPlateOpenZ = 2.8f; // the left plate's; the right stands mirrored
constexpr Vec3 kPlateSize{3.4f, 1.8f, 0.7f};

void PressFrame(models::Builder& m) {
    m.Box({4.2f, 0.1f, 7.4f}, kSteel, 0.03f).At(0, 0.05f, 0);
    traps::HazardFrame(m, {4.2f, 7.4f}, 0.3f);
    m.Mirror([&] {
        m.Box({0.4f, 2.6f, 0.4f}, kIron).At(2, 1.3f, 3.5f);
        m.Box({0.4f, 2.6f, 0.4f}, kIron).At(2, 1.3f, -3.5f);
        m.Box({0.35f, 0.35f, 7.4f}, kOrange).At(2, 2.6f, 0).Gloss();
    });
}

// A plate's face looks along -Z, toward the middle.
void PressPlate(models::Builder& m) {
    // Half the height plus 0.1 puts the plate between 0.1 and 1.9, so it starts level with the
    // floor's top at 0.1. AddPlate's collider repeats this sum and must change with it.
    m.Box(kPlateSize, kRed, 0.1f).At(0, kPlateSize.y / 2 + 0.1f, 0).Gloss();
    m.Group(At(0, 1, -kPlateSize.z / 2 - 0.01f).Turn(0, 180, 0),
            [&] { items::HazardBar(m, {kPlateSize.x, 0.5f, 0.04f}, 6); });
    m.Row(3, {-1, 1.6f, -0.36f}, {1, 1.6f, -0.36f}, [&](Vec3 at) { m.Sphere(0.08f, kSteel).At(at).Thin(); });
}

// The plate, and a trigger on its face for each side, since a staying trigger recognises only one.
Node& AddPlate(Node& root, Trap_Press& press, std::string_view side, float z) {
    Node& plate = root.AddChild(fmt::format("plate_{}", side), {0, 0, z});
    Node& art = models::Add(plate, "art", PressPlate);
    // Only the art is turned, not the plate's node, so the collider and the triggers keep the
    // root's axes. That is why `face` needs a sign of its own below.
    if (z < 0)
        art.SetLocalRotation(Quat::Euler(0, 180, 0));
    plate.Add<BoxCollider>(kPlateSize, Vec3{0, kPlateSize.y / 2 + 0.1f, 0});
    // The trigger is 0.5 deep and centred 0.45 from the plate's middle, so it covers 0.2 to 0.7
    // there. The solid face is at 0.35, which leaves 0.35 of trigger in front of it to meet a car.
    // A thicker plate needs a larger offset, or the trigger sinks into the collider.
    const float face = z > 0 ? -0.45f : 0.45f;
    constexpr std::pair<const char*, Sides> kSides[] = {
        {"player_side", {.Player = true}}, {"civil_side", {.Civil = true}}, {"enemy_side", {.Enemy = true}}};
    for (const auto& [name, cars] : kSides) {
        traps::AddTrapTrigger(plate, name, press,
                              {.Size = {kPlateSize.x - 0.2f, 1.4f, 0.5f},
                               .Centre = {0, 0.8f, face},
                               .Cars = cars,
                               .Stay = true,
                               .Param = std::string(side)});
    }
    return plate;
}

void BuildPress(Node& root) {
    models::Add(root, "frame", PressFrame);
    auto& press = root.Add<Trap_Press>();
    press.LeftObjTranform = AddPlate(root, press, Trap_Press::kLeft, kPlateOpenZ);
    press.RightObjTranform = AddPlate(root, press, Trap_Press::kRight, -kPlateOpenZ);
    press.CenterPos = root.AddChild("centre");
    press.Damage = 2;
    press.SpeedToCenter = 0.1f; // five units a second
    press.SpeedToRet = 0.05f;
    press.TimeToPress = 0.8f;
    press.TimeToRet = 2.5f;
    press.ShakeRange = 0.08f;
    press.ShakeSpeed = 0.08f;
    press.SoundIn_Obj = traps::AddSoundObject(root, sounds::kTrapPressClose);
    press.SoundOut_Obj = traps::AddSoundObject(root, sounds::kTrapPressOpen);
    press.aeSound = traps::AddSoundObject(root, sounds::kTrapPressSqueeze);
    // Having no Param sets this trigger apart from the plates' own. It reaches 2 either way along
    // Z, and the open plates' triggers end at 2.8 - 0.7 = 2.1, so the two kinds do not overlap at
    // rest.
    traps::AddTrapTrigger(root, "entry", press, {.Size = {3.6f, 1.6f, 4}, .Centre = {0, 0.8f, 0}, .Cars = kAllSides});
    // The lamp is given a pointer to the member, not its value. It reads TimeToPress as the event
    // fires, and so follows a delay that AdjustPress sets later.
    traps::WarnBefore(press, press.Tripped, &Trap_Press::TimeToPress, root, {2, 2.8f, 0});
}

void AdjustPress(Node& root, const levels::Placement& placement) {
    auto& press = *root.Get<Trap_Press>();
    press.TimeToPress = placement.Number("delay", press.TimeToPress);
}

// Jaws: each lies flat beside the road's middle, hinged on its outer edge, and rises to bite.
constexpr float kHingeX = 1.9f;
// The tips end 1.9 - 1.8 = 0.1 from the middle, so the flat jaws leave a gap of 0.2 and do not
// overlap.
constexpr float kJawLength = 1.8f; // from the hinge toward the middle
constexpr float kJawDepth = 3.2f;

void JawPit(models::Builder& m) {
    m.Box({2 * kHingeX + 0.3f, 0.06f, kJawDepth + 0.3f}, kMouth, 0.02f).At(0, 0.03f, 0);
    // The opening inside the stripes is the size less twice their width: 4.9 - 0.8 = 4.1 by 4.3 -
    // 0.8 = 3.5, exactly the pit's size. The frame lies round the pit and not on it, hence a base
    // of 0.
    traps::HazardFrame(m, {2 * kHingeX + 1.1f, kJawDepth + 1.1f}, 0.4f, 0);
}

// The left jaw, along +X from its hinge.
void Jaw(models::Builder& m) {
    m.Box({kJawLength, 0.16f, kJawDepth}, kGum, 0.07f).At(kJawLength / 2, 0.08f, 0);
    m.Row(6, {kJawLength - 0.1f, 0.16f, -kJawDepth / 2 + 0.3f}, {kJawLength - 0.1f, 0.16f, kJawDepth / 2 - 0.3f},
          [&](Vec3 at) { m.Spike(0.17f, 0.5f, kTooth).Turn(0, 0, -20).At(at + Vec3{0, 0.2f, 0}).Ink(0.8f); });
    m.Box({0.25f, 0.25f, kJawDepth}, kIron).At(0, 0.12f, 0);
}

// The sign of `x` picks the side. The right jaw's art is turned but its node is not, so the
// collider takes its direction from `inward` and is centred 0.9 from the hinge, toward the middle,
// on both sides.
Node& AddJaw(Node& root, std::string name, float x) {
    Node& jaw = root.AddChild(std::move(name), {x, 0.05f, 0});
    Node& art = models::Add(jaw, "art", Jaw);
    if (x > 0)
        art.SetLocalRotation(Quat::Euler(0, 180, 0));
    const float inward = x > 0 ? -1.f : 1.f;
    jaw.Add<BoxCollider>(Vec3{kJawLength, 0.3f, kJawDepth}, Vec3{inward * kJawLength / 2, 0.15f, 0});
    return jaw;
}

void BuildJaws(Node& root) {
    models::Add(root, "pit", JawPit);
    auto& jaws = root.Add<Trap_Teeths>();
    jaws.TransformLeftTeeths = AddJaw(root, "jaw_left", -kHingeX);
    jaws.TransformRightTeeths = AddJaw(root, "jaw_right", kHingeX);
    jaws.EulerAnglesHidden = {0, 0, 1};
    jaws.EulerAnglesShowed = {0, 0, 72};
    jaws.Damage = 20;
    jaws.TimeToShow = 0.6f;
    jaws.TimeToHide = 3;
    jaws.SoundIn_Obj = traps::AddSoundObject(root, sounds::kTrapJawSnap);
    jaws.SoundOut_Obj = traps::AddSoundObject(root, sounds::kTrapJawOpen);

    // This node is the switch for the trigger in its child. It starts inactive, so a car crossing
    // the flat jaws meets only the tripwire, and Param tells the trap which of the two was
    // touched.
    Node& bite = root.AddChild("bite_zone");
    bite.SetActive(false);
    traps::AddTrapTrigger(bite, "zone", jaws,
                          {.Size = {2 * kHingeX, 2, kJawDepth},
                           .Centre = {0, 1, 0},
                           .Cars = kAllSides,
                           .Param = std::string(Trap_Teeths::kBiteZone)});
    jaws.TriggerDamageGO = bite;
    traps::AddTrapTrigger(root, "tripwire", jaws,
                          {.Size = {2 * kHingeX, 1.5f, kJawDepth}, .Centre = {0, 0.75f, 0}, .Cars = kAllSides});
    traps::WarnBefore(jaws, jaws.Tripped, &Trap_Teeths::TimeToShow, root, {kHingeX + 0.6f, 0, kJawDepth / 2 + 0.5f});
}

void AdjustJaws(Node& root, const levels::Placement& placement) {
    auto& jaws = *root.Get<Trap_Teeths>();
    jaws.TimeToShow = placement.Number("delay", jaws.TimeToShow);
}

} // namespace

void RegisterPressAndJaws() {
    // Options names the key that Adjust reads. Plate has to reach the floor's corner: half of 4.2
    // by 7.4 is 2.1 by 3.7, whose diagonal is about 4.25, within 4.5.
    traps::Register({.Name = "press",
                     .Build = BuildPress,
                     .Adjust = AdjustPress,
                     .Radius = 4.5f,
                     .Options = {"delay"},
                     .Plate = 4.5f});
    traps::Register({.Name = "jaws",
                     .Build = BuildJaws,
                     .Adjust = AdjustJaws,
                     .Radius = 3.5f,
                     .Options = {"delay"},
                     .Plate = 3.6f});
}

// Declared here and not in a header, so a new family of traps needs its declaration here and its
// call in RegisterTraps.
void RegisterStationTraps();
void RegisterForceTraps();
void RegisterDamageTraps();

void RegisterTraps() {
    RegisterStationTraps();
    RegisterForceTraps();
    RegisterDamageTraps();
    RegisterPressAndJaws();
}

} // namespace gm
