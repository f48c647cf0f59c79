// Traps that hurt: "Traps/wrecking_ball", "water", "saw" and "spike".

#include "content/kit/model/palette.h"
#include "content/models/items/fittings.h"
#include "content/sounds/sound_objects.h"
#include "content/templates/weapons/traps/trap_dressing.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/sound/sound_emitter.h"
#include "gameplay/audio/event_handler.h"
#include "gameplay/audio/trap_saw_sound.h"
#include "gameplay/game/layers.h"
#include "gameplay/weapons/on_collision_damage.h"
#include "gameplay/weapons/traps/damage_traps.h"
#include "gameplay/weapons/traps/trap_building_destroyer.h"

namespace gm {
namespace {

using models::At;
namespace items = models::items;
using namespace palette;

// Builds and registers four traps that do damage by touch or by standing in them. A Build function
// puts together art, colliders, the trap's component and its trigger, and an Adjust function then
// overrides some values from the options of a level placement, with the built values as defaults.
// Moving parts hang on nodes of their own, so that colliders and sounds travel with what the trap
// moves. Several numbers are shared between the art and the code that places it, and have to
// change together.
constexpr float kPivotHeight = 5.6f;
// Hanging straight down, the ball has its centre at 5.6 - 3.9 = 1.7 above the road.
constexpr float kChainLength = 3.9f;

// A gantry with striped posts; the ball hangs from its middle and swings across the road.
void GantryArt(models::Builder& m) {
    m.Mirror([&] {
        // The bar is made lying along x, so a quarter turn stands it up as a post; Mirror supplies
        // the one on the other side.
        m.Group(At(2.9f, kPivotHeight / 2, 0).Turn(0, 0, 90),
                [&] { items::HazardBar(m, {kPivotHeight, 0.45f, 0.45f}, 7); });
        m.Box({0.9f, 0.2f, 0.9f}, kIron).At(2.9f, 0.1f, 0);
    });
    m.Box({6.3f, 0.45f, 0.5f}, kOrange).At(0, kPivotHeight + 0.2f, 0).Gloss();
}

void SwingArt(models::Builder& m) {
    // The links run from just under the pivot to 0.6 above the ball's centre, so the chain follows
    // kChainLength if that changes.
    m.Row(7, {0, -0.2f, 0}, {0, -kChainLength + 0.6f, 0},
          [&](Vec3 at) { m.Torus(0.12f, 0.04f, kSteel).Turn(0, 0, 90).At(at).Thin(); });
    m.Part("ball", At(0, -kChainLength, 0), [&] {
        m.Sphere(0.75f, kTyre).Gloss();
        m.Around(8, [&] { m.Spike(0.13f, 0.35f, kSteel).Turn(90, 0, 0).At(0, 0, 0.8f).Thin(); });
        m.Spike(0.13f, 0.35f, kSteel).At(0, 0.8f, 0).Thin();
        m.Spike(0.13f, 0.35f, kSteel).Turn(180, 0, 0).At(0, -0.8f, 0).Thin();
    });
}

void BuildWreckingBall(Node& root) {
    models::Add(root, "gantry", GantryArt);
    // The boxes cover the two posts and leave 2 * 2.9 - 0.5 = 5.3 units clear between them for the
    // road.
    root.Add<BoxCollider>(Vec3{0.5f, kPivotHeight, 0.5f}, Vec3{2.9f, kPivotHeight / 2, 0});
    root.Add<BoxCollider>(Vec3{0.5f, kPivotHeight, 0.5f}, Vec3{-2.9f, kPivotHeight / 2, 0});
    // The swing is modelled downwards from its own origin, so turning this node at beam height
    // carries the ball along an arc. The ball's trigger and sound hang under it and move along.
    Node& pivot = root.AddChild("pivot", {0, kPivotHeight, 0});
    Node& swing = models::Add(pivot, "swing", SwingArt);
    Node& ball = models::PartOf(swing, "ball");

    auto& wrecker = root.Add<Trap_BuildingDestroyer>();
    wrecker.DynamicTranform = pivot;
    wrecker.SphereTransform = ball;
    wrecker.RotateMaxAngle = {0, 0, 45};
    wrecker.Speed = 10;
    wrecker.ForcePower = 700; // 14 units a second sideways
    // At the same ratio as the sideways force, 450 lifts at 9 units a second.
    wrecker.YForce = 450;
    wrecker.RotateRB = Vec3::Forward;
    wrecker.ForceRotate = 4;
    wrecker.Damage = 20;
    wrecker.refSound_Kick = sounds::kTrapWreckingBall;
    traps::AddTrapTrigger(ball, "hit", wrecker, {.Size = {1.7f, 1.7f, 1.7f}, .Cars = kAllSides});
    Node& whoosh = traps::AddSoundObject(ball, sounds::kTrapWreckingSwing);
    // Switching the node off first is what makes this a restart: setting an active node active
    // again would change nothing.
    wrecker.TurnedBack.Add(&whoosh, [&whoosh] {
        whoosh.SetActive(false);
        whoosh.SetActive(true);
    });
}

void AdjustWreckingBall(Node& root, const levels::Placement& placement) {
    auto& wrecker = *root.Get<Trap_BuildingDestroyer>();
    wrecker.RotateMaxAngle.z = placement.Number("angle", wrecker.RotateMaxAngle.z);
    wrecker.Speed = placement.Number("speed", wrecker.Speed);
    // At the built 45 and 10 the limit is 90, so the ball passes; an angle of 5 with a speed of 10
    // just fails. A negative angle is judged by its size, and zero is refused whatever the speed.
    if (wrecker.RotateMaxAngle.z == 0 || wrecker.Speed >= 2 * std::abs(wrecker.RotateMaxAngle.z))
        placement.Fail("the ball needs an \"angle\" above half its \"speed\"");
}

// Water: a pond with a rippling face, kPondTop over its middle and kPondDepth from its foot to its face.
constexpr float kPondRim = 1.08f / 2; // the verge's reach, a part of the size
// Both follow from PondArt at scale 1: the water's top is 0.06 + 0.03 = 0.09 and the verge's foot
// is 0.02 - 0.05 = -0.03, which makes 0.12 between them. Change them along with the art.
constexpr float kPondTop = 0.09f, kPondDepth = 0.12f;

// The water has a radius of 1, so scaling by half the wanted size gives a pond of that size.
void PondArt(models::Builder& m) {
    m.Cylinder(1.08f, 0.1f, kVerge).At(0, 0.02f, 0);
    m.Cylinder(1, 0.06f, kBlue).At(0, 0.06f, 0).Gloss();
}

void Ripples(models::Builder& m) {
    m.Torus(0.5f, 0.03f, kGlass).Glow(0.5f).Decal();
}

// A splash as any car drives in. Leaving cuts nothing short: another car may be splashing in.
void AddSplash(Node& zone) {
    auto& splash = zone.Add<CustomStudioEventHandler>();
    splash._studioEventEmitter = zone.Add<SoundEmitter>(sounds::kTrapSplash, SoundEmitter::Start::Manually);
    splash._playEvent = EventHandler::EventType::OnTriggerEnter;
    splash._stopEvent = EventHandler::EventType::None;
    splash._isCheckPlayer = splash._isCheckEnemy = splash._isCheckCivil = true;
}

void BuildWater(Node& root) {
    Node& pond = models::Add(root, "pond", PondArt);
    pond.SetLocalScale(Vec3{3, 1, 3});
    Node& ripple = models::Add(root, "ripple", Ripples);
    ripple.SetLocalPosition({0, 0.1f, 0});
    auto& waves = ripple.Add<Animator>();
    waves.AddState("ripple").Loop().Scale(ripple, {{0, 1}, {2, 5, Ease::Out}});

    Node& zone = root.AddChild("zone");
    zone.SetLayer(Layers::kZone);
    // 0.2 inside the water's edge all round, the same margin that AdjustWater keeps for other
    // sizes.
    AddTrigger<BoxCollider>(zone, Vec3{5.6f, 1.4f, 5.6f}, Vec3{0, 0.7f, 0});
    zone.Add<Trap_OnTriggerDamage>().DmgPerFrame = 0.15f; // 7.5 a second
    root.Add<SoundEmitter>(sounds::kTrapWater);
    AddSplash(zone);
}

// The lowest and highest ground under a pond of that size, from the ground at its middle.
Vec2 GroundRange(const levels::Placement& placement, Vec2 size) {
    constexpr int kSteps = 4; // samples from the middle to the rim, each way
    const Vec2 middle = placement.Position.XZ();
    const float base = placement.Position.y;
    // Starts from the middle's own height, so the low end is never above 0 and the high end never
    // below it, even where the pond sits in a hollow or on a hump.
    Vec2 range{0, 0};
    for (int i = -kSteps; i <= kSteps; ++i) {
        for (int j = -kSteps; j <= kSteps; ++j) {
            const Vec2 unit{float(i) / kSteps, float(j) / kSteps};
            // The grid is square and the pond round, so the corners are dropped. Points exactly on
            // the rim, such as i = 4 and j = 0, still count.
            if (unit.Length() > 1)
                continue;
            const float turn = placement.Yaw * kDegToRad;
            const Vec2 local{unit.x * size.x * kPondRim, unit.y * size.y * kPondRim};
            // Turns the sample by the placement's yaw before asking for the ground. An oblong pond
            // would otherwise be measured across the wrong strip of land.
            const Vec2 at = middle + Vec2{local.x * std::cos(turn) + local.y * std::sin(turn),
                                          -local.x * std::sin(turn) + local.y * std::cos(turn)};
            const float rise = placement.GroundHeight(at) - base;
            range = {std::min(range.x, rise), std::max(range.y, rise)};
        }
    }
    return range;
}

void AdjustWater(Node& root, const levels::Placement& placement) {
    const Vec2 size = placement.Pair("size", {6, 6});
    Node& pond = *root.FindChild("pond");
    // On rolling ground a thin pond would sink under its higher side: it stands as deep as the ground falls under it,
    // its face just over the highest.
    const Vec2 range = placement.GroundHeight ? GroundRange(placement, size) : Vec2{};
    // On flat ground 0.08 / 0.12 is below 1, so the pond keeps its modelled depth. Where the
    // ground falls 0.5 and rises 0.3, 0.88 / 0.12 gives a scale of about 7.3, which puts the foot
    // 0.02 under the lowest ground.
    const float deep = std::max(1.f, (range.y - range.x + 0.08f) / kPondDepth);
    const float face = range.y + 0.06f;
    pond.SetLocalScale(Vec3{size.x / 2, deep, size.y / 2});
    // The vertical scale also lifts the water's top away from the node's origin, to kPondTop *
    // deep, so the node is lowered by that much to bring the top back to the face.
    pond.SetLocalPosition({0, face - kPondTop * deep, 0});
    root.FindChild("ripple")->SetLocalPosition({0, face + 0.04f, 0});
    root.FindChild("zone")->Get<BoxCollider>()->SetSize({size.x - 0.4f, 1.4f, size.y - 0.4f});
    auto& drain = *root.GetInChildren<Trap_OnTriggerDamage>();
    drain.DmgPerFrame = placement.Number("damage", drain.DmgPerFrame);
}

// Saw: a blade that runs along a striped slot.
constexpr float kSlotHalfLength = 3;

void SlotArt(models::Builder& m) {
    m.Box({2 * kSlotHalfLength + 0.8f, 0.08f, 0.5f}, kTyre, 0.03f).At(0, 0.04f, 0);
    m.Mirror([&] {
        m.Group(At(0, 0.05f, 0.45f), [&] { items::HazardBar(m, {2 * kSlotHalfLength + 0.8f, 0.08f, 0.35f}, 9); });
    });
}

void Blade(models::Builder& m) {
    m.Group(At(0, 0, 0).Turn(90, 0, 0), [&] { items::SawBlade(m, 0.9f, kIron, 14); });
}

void BuildSaw(Node& root) {
    models::Add(root, "slot", SlotArt);
    auto& saw = root.Add<Trap_Saw>();
    // Both ends are children of the root, not of the blade, so they stay put while the blade
    // travels between them.
    saw.PositionStart = root.AddChild("start", {-kSlotHalfLength, 0, 0});
    saw.PositionEnd = root.AddChild("end", {kSlotHalfLength, 0, 0});
    Node& blade = root.AddChild("blade", {-kSlotHalfLength, 0, 0});
    saw.TransformDynamicObj = blade;
    // The six units of the slot take about 1.5 seconds each way.
    saw.Speed = 0.08f; // four units a second
    saw.TimePause = 0.6f;
    // The disc is a child of the travelling node, so its spin, four turns a second, does not turn
    // the collider added to the blade below.
    Node& disc = models::Add(blade, "disc", Blade);
    disc.SetLocalPosition({0, 0.35f, 0});
    auto& spin = disc.Add<Animator>();
    spin.AddState("spin").Loop().Turn(disc, {{0, {}}, {0.25f, {0, 0, -360}}});

    blade.Add<BoxCollider>(Vec3{1.7f, 1.2f, 0.3f}, Vec3{0, 0.6f, 0});
    OnCollisionDamage& teeth = traps::AddContactDamage(blade, 4, true);
    teeth.AddForce = true;
    teeth.ForcePower = 120;
    teeth.YForce = 40;
    auto& grind = blade.Add<Trap_Saw_Sound>();
    grind.onCollisionDamageSystem = teeth;
    grind.studioEventEmitter = blade.Add<SoundEmitter>(sounds::kTrapSaw);
}

// Spike: a striped plate that waits a second under a car, then stabs.
void SpikePlateArt(models::Builder& m) {
    m.Box({2.6f, 0.1f, 2.6f}, kIron, 0.03f).At(0, 0.05f, 0);
    traps::HazardFrame(m, {2.6f, 2.6f}, 0.3f);
    // Sixteen holes, 0.5 apart. SpikesArt repeats this grid so that the spikes come up through the
    // holes; change both together.
    m.Row(4, {-0.75f, 0.11f, 0}, {0.75f, 0.11f, 0}, [&](Vec3 at) {
        m.Row(4, at + Vec3{0, 0, -0.75f}, at + Vec3{0, 0, 0.75f},
              [&](Vec3 hole) { m.Disc(0.1f, kTyre).Turn(-90, 0, 0).At(hole).Decal(); });
    });
}

void SpikesArt(models::Builder& m) {
    m.Row(4, {-0.75f, 0, 0}, {0.75f, 0, 0}, [&](Vec3 at) {
        m.Row(4, at + Vec3{0, 0, -0.75f}, at + Vec3{0, 0, 0.75f},
              [&](Vec3 base) { m.Spike(0.1f, 0.6f, kSteel).At(base).Thin(); });
    });
}

void BuildSpike(Node& root) {
    models::Add(root, "plate", SpikePlateArt);
    auto& spike = root.Add<Trap_Spike>();
    Node& spikes = models::Add(root, "spikes", SpikesArt);
    spike.TransformSpike = spikes;
    // Even measured from its base, a spike 0.6 tall reaches just 0.05 here, under the plate's top
    // at 0.1.
    spike.PositionSpikeHide = {0, -0.55f, 0};
    spike.PositionSpikeShow = {0, 0.3f, 0};
    spike.Speed = 0.08f;
    spike.TimeWaitToShowSpike = 1;
    spike.TimeWaitToHideSpike = 1;
    spike.SoundIn_Obj = traps::AddSoundObject(root, sounds::kTrapSpikeOut);
    spike.SoundOut_Obj = traps::AddSoundObject(root, sounds::kTrapSpikeIn);
    // Reacts to a car that stays on the plate rather than to its arrival.
    traps::AddTrapTrigger(
        root, "plate", spike,
        {.Size = {2.4f, 1, 2.4f}, .Centre = {0, 0.5f, 0}, .Cars = kAllSides, .Enter = false, .Stay = true});

    // The box moves with the spikes: hidden it spans -0.55 to -0.25, below the ground, and shown
    // it spans 0.3 to 0.6, where a car meets it.
    spikes.Add<BoxCollider>(Vec3{2, 0.3f, 2}, Vec3{0, 0.15f, 0});
    // A car left on the spikes is hit about twice a second, rather than at every bounce.
    traps::AddContactDamage(spikes, 10, true).MaxFrameToDamage = 25;
    traps::WarnBefore(spike, spike.Tripped, &Trap_Spike::TimeWaitToShowSpike, root, {1.5f, 0, 1.5f});
}

} // namespace

void RegisterDamageTraps() {
    // Options lists the names that Adjust reads, so an option added to one belongs in the other
    // too.
    traps::Register({.Name = "wrecking_ball",
                     .Build = BuildWreckingBall,
                     .Adjust = AdjustWreckingBall,
                     .Radius = 4,
                     .Options = {"angle", "speed"}});
    traps::Register(
        {.Name = "water", .Build = BuildWater, .Adjust = AdjustWater, .Radius = 4, .Options = {"size", "damage"}});
    traps::Register({.Name = "saw", .Build = BuildSaw, .Radius = 4});
    traps::Register({.Name = "spike", .Build = BuildSpike, .Radius = 2.5f, .Plate = 2.1f});
}

} // namespace gm
