// The heliport where a stage can end, its control panel and card key, and the friend who runs out of fuel.

#include "content/effects/effects.h"
#include "content/levels/object_kinds.h"
#include "content/models/items/items.h"
#include "content/sounds/sound_paths.h"
#include "content/templates/level/level_objects.h"
#include "content/templates/world_bar.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "engine/sound/sound.h"
#include "engine/sound/sound_emitter.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/game/layers.h"
#include "gameplay/game/widgets/rotator.h"
#include "gameplay/hud/bar_system.h"
#include "gameplay/level/level_anim.h"
#include "gameplay/level/level_finish_after_mission.h"
#include "gameplay/level/objects/canister.h"
#include "gameplay/level/objects/card_key_object.h"
#include "gameplay/level/objects/copter_for_finish.h"
#include "gameplay/level/objects/finish_heliport_control_panel.h"
#include "gameplay/level/objects/finish_system.h"
#include "gameplay/level/objects/friend_copter.h"

namespace gm::models {
namespace {

// The pad is low, with a bevelled rim, so that a car rolls up onto it from any side as over a kerb.
constexpr float kHeliPadRadius = 4.4f; // at its foot
// The bevel rises 0.14 over a run of 0.4, a slope of about 19 degrees. PadShape takes the same
// radii, height and side count, so the drawn pad and the solid one change together.
constexpr float kHeliPadTopRadius = 4;
constexpr float kHeliPadHeight = 0.14f;
constexpr int kHeliPadSides = 28;

void HeliPad(Builder& m) {
    m.Taper(kHeliPadRadius, kHeliPadTopRadius, kHeliPadHeight, kIron).At(0, kHeliPadHeight / 2, 0).Sides(kHeliPadSides);
    // The markings float just above the iron top, and the ring another 0.01 higher, because
    // surfaces at the same height would flicker through each other.
    const float paint = kHeliPadHeight + 0.005f;
    m.Disc(3.4f, kRoad).At(0, paint, 0).Sides(kHeliPadSides).Decal();
    m.Torus(3.05f, 0.12f, kYellow).At(0, paint + 0.01f, 0).Scale(1, 0.1f, 1).Decal();
    m.Box({0.5f, 0.05f, 2.6f}, kWhite, 0.02f).At(-0.9f, paint, 0).Decal();
    m.Box({0.5f, 0.05f, 2.6f}, kWhite, 0.02f).At(0.9f, paint, 0).Decal();
    // The crossbar fills the gap exactly: the two uprights are 0.5 wide and centred at 0.9 either
    // side, so their inner edges are 1.3 apart.
    m.Box({1.3f, 0.05f, 0.5f}, kWhite, 0.02f).At(0, paint, 0).Decal();
}

// The lamps are a model of their own, apart from HeliPad, so that AddPadLights can hide and show
// them without touching the pad. At 3.7 out they stand between the yellow ring and the edge of the
// flat top.
void PadLights(Builder& m) {
    m.Around(8, [&] { m.Sphere(0.2f, kAcid).At(0, kHeliPadHeight + 0.06f, 3.7f).Glow(); });
}

// A console on a post, with a slot for the card and a screen.
void ControlPanel(Builder& m) {
    m.Box({0.6f, 1.4f, 0.6f}, kIron).At(0, 0, 0);
    m.Box({1.5f, 1, 0.5f}, kSteel).At(0, 1.4f, 0).Turn(-20, 0, 0);
    m.Plate(1.1f, 0.6f, kGlass).At(0, 1.95f, 0.2f).Turn(-20, 0, 0).Glow(0.5f).Decal();
    m.Box({0.5f, 0.1f, 0.15f}, kInk, 0.03f).At(0, 1.55f, 0.3f).Turn(-20, 0, 0);
    m.Row(3, {-0.35f, 1.7f, 0.33f}, {0.35f, 1.7f, 0.33f}, [&](Vec3 at) { m.Sphere(0.08f, kRed).At(at).Glow(); });
}

void Callout(Builder& m) {
    m.Sphere({0.9f, 0.7f, 0.2f}, kWhite);
    m.Spike(0.25f, 0.5f, kWhite).At(0, -0.5f, 0).Turn(180, 0, 0);
}

} // namespace
} // namespace gm::models

namespace gm {
namespace {

using namespace palette;

constexpr float kCopterSpeed = 14;   // units a second, down from the sky and up again
constexpr float kCopterHeight = 45;  // where it waits, out of sight
// From 45 down to this height is 40.5 units, a little under 3 seconds at kCopterSpeed, so changing
// any one of the three changes how long the player waits.
constexpr float kHoverHeight = 4.5f; // over the pad, once called

// The model must have parts named "rotor" and "tail_rotor". The angles are worked out from the
// state's elapsed time, not added up frame by frame, so the speed does not depend on the frame
// rate: 1400 degrees a second is nearly four turns.
Animator& AddSpinningRotors(Node& art) {
    Node& rotor = models::PartOf(art, "rotor");
    Node& tail = models::PartOf(art, "tail_rotor");
    auto& animator = art.Add<Animator>();
    animator.AddState("flying").Drive([&rotor, &tail](float seconds) {
        rotor.SetLocalEuler({0, 1400 * seconds, 0});
        tail.SetLocalEuler({2000 * seconds, 0, 0});
    });
    return animator;
}

// The copter has two levels. The outer node carries CopterForFinish and starts high above the pad,
// while the bob moves only the "body" child. Kept apart, the bob never writes to the node that
// holds the copter's place in the sky.
CopterForFinish& AddFinishCopter(Node& root) {
    Node& node = root.AddChild("copter", Vec3::Up * kCopterHeight);
    auto& copter = node.Add<CopterForFinish>();
    copter.FlySpeed = kCopterSpeed;
    copter.CopterChildGO = node.AddChild("body");
    Node& art = models::Add(*copter.CopterChildGO, "art", models::items::Helicopter);
    art.SetLocalScale(1.6f);
    AddSpinningRotors(art);
    copter.CopterChildGO->Add<SoundEmitter>(sounds::kHelicopter);
    // The hook hangs under the body and not under the outer node, so it rises and falls with the
    // bob.
    copter.PointPosMagnetingPlayer = copter.CopterChildGO->AddChild("hook", Vec3::Down * 2.4f);
    auto& animator = node.Add<Animator>();
    animator.AddState("flying");
    // The bob rises 0.3 and is back at its start at 2 seconds, so the loop closes without a jump.
    animator.AddState("waiting").Move(*copter.CopterChildGO,
                                      {{0, {}}, {1, Vec3::Up * 0.3f, Ease::InOut}, {2, {}, Ease::InOut}});
    animator.State("waiting").Loop();
    animator.AddTransition("flying", "waiting").When(level_anim::kActive);
    animator.AddTransition("waiting", "flying").When(level_anim::kActive, false);
    copter.copterAnimator = animator;
    copter.PickedUp.Add(&copter, [&node] { Sound::PlayOneShot(sounds::kHelicopterGrab, node.Position()); });
    return copter;
}

// Adds the heliport root's Animator, which goes to LevelFinishAfterMission. The lamps and the
// beacon start switched off and come on together in "lit"; no transition leads back to "dark".
Animator& AddPadLights(Node& root) {
    Node& lights = models::Add(root, "lights", models::PadLights);
    lights.SetActive(false);
    auto& animator = root.Add<Animator>();
    animator.AddState("dark");
    Node& beacon = root.AddChild("beacon", Vec3::Up * 0.4f);
    effects::Glint(beacon, kAcid);
    beacon.SetActive(false);
    animator.AddState("lit").Show(lights).Show(beacon);
    animator.AddTransition("dark", "lit").When(level_anim::kIsOn);
    return animator;
}

FinishHeliportControlPanel& AddControlPanel(Node& parent, Vec3 at) {
    Node& node = parent.AddChild("control_panel");
    // This sets a world position, unlike the local offsets given to the other children, so the
    // point is not shifted or turned again by the heliport's own placement.
    node.SetPosition(at);
    models::Add(node, "art", models::ControlPanel).SetLocalScale(1.5f);
    auto& panel = node.Add<FinishHeliportControlPanel>();
    // The art is scaled by 1.5 but this node is not, so the offset is in scaled units: the drawn
    // slot at height 1.55 and depth 0.3 ends up near 2.33 and 0.45. Change the art's scale and
    // this point has to move too.
    panel.pointCardKey = node.AddChild("card_slot", Vec3{0, 2.4f, 0.5f});
    panel.shauts = node.AddChild("callout", Vec3::Up * 4.6f);
    Node& callout = models::Add(*panel.shauts, "art", models::Callout);
    callout.SetLocalScale(1.4f);
    // The bubble is 0.2 deep, so at -0.25 the card stands clear of its -Z face instead of being
    // buried in it.
    models::Add(callout, "card", models::items::CardKey).SetLocalPosition({0, 0, -0.25f});
    // The bob moves the "art" child, which leaves the position of the callout node itself free. It
    // ends where it began, so it can loop.
    panel.shauts->Add<Animator>().AddState("bob").Move(models::PartOf(*panel.shauts, "art"),
                                                       {{0, {}}, {0.5f, Vec3::Up * 0.25f}, {1, {}}});
    panel.shauts->Get<Animator>()->State("bob").Loop();
    auto& animator = node.Add<Animator>();
    animator.AddState("idle");
    // The state moves nothing; it is there for the sound on entering it. Since nothing leads back
    // to "idle", raising the flag again does not repeat the sound.
    animator.AddState("waiting").OnEnter([&node] { Sound::PlayOneShot(sounds::kControlPanel, node.Position()); });
    animator.AddTransition("idle", "waiting").When(level_anim::kIsWait);
    panel.animator = animator;
    AddTrigger<SphereCollider>(node, 3.f, Vec3::Up);
    node.SetLayer(Layers::kZone);
    return panel;
}

// The pad's own shape, round and bevelled as it is drawn: a box would stand out past the rim at its corners.
CollisionMesh PadShape() {
    CollisionMesh shape;
    // Gives corner k of the pad's polygon. With 28 sides the corners are about 12.9 degrees apart,
    // and corner 28 comes round to corner 0, so the loop can ask for k + 1 without wrapping.
    const auto rim = [](int k, float radius, float height) {
        const float angle = 2 * kPi * k / models::kHeliPadSides;
        return Vec3{std::cos(angle) * radius, height, std::sin(angle) * radius};
    };
    for (int k = 0; k < models::kHeliPadSides; ++k) {
        const Vec3 top = rim(k, models::kHeliPadTopRadius, models::kHeliPadHeight);
        const Vec3 nextTop = rim(k + 1, models::kHeliPadTopRadius, models::kHeliPadHeight);
        shape.AddTriangle(Vec3::Up * models::kHeliPadHeight, top, nextTop);
        // Each step adds one wedge of the flat top and one panel of the bevel. The panel runs
        // along their shared edge the opposite way to the wedge, which keeps both facing outward;
        // keep the order of the corners if you edit either.
        shape.AddQuad(top, rim(k, models::kHeliPadRadius, 0), rim(k + 1, models::kHeliPadRadius, 0), nextTop);
    }
    return shape;
}

// The root holds children on different layers because a node has just one: the deck is ground for
// the wheels, and the entry is a zone that notices the car. LevelFinishAfterMission sits on the
// entry, beside its trigger, and is handed the lights, the copter, the hover point and the panel.
void BuildHeliport(Node& root, const levels::Placement& placement) {
    models::Add(root, "pad", models::HeliPad);
    // On the ground's layer, so that a car on it keeps its grip.
    Node& deck = root.AddChild("deck");
    // PadShape has no underside, and the hull closes it. The pad is convex, so the hull adds
    // nothing that would stand out beyond the drawn shape.
    deck.Add<MeshCollider>(PadShape(), MeshCollider::Fit::Hull);
    deck.SetLayer(Layers::kGround);
    deck.SetTag(Tags::kGround);
    Node& entry = root.AddChild("entry");
    // The ball is centred 1 above the ground, so down there it reaches about 4.08: past the flat
    // top at 4, ending on the bevel.
    AddTrigger<SphereCollider>(entry, 4.2f, Vec3::Up); // the whole pad

    entry.SetLayer(Layers::kZone);

    auto& finish = entry.Add<LevelFinishAfterMission>();
    finish.animatorHeliport = AddPadLights(root);
    finish.copterForFinish = AddFinishCopter(root);
    finish.pointCopterPosAfterActivateFinish = root.AddChild("hover_point", Vec3::Up * kHoverHeight);
    // The panel is optional. A heliport placed without this point gets none, and the field keeps
    // its default.
    if (const auto panel = placement.Point("control_panel"))
        finish.finishHeliportControlPanel = AddControlPanel(root, *panel);
    root.Add<FinishSystem>().levelFinishAfterMission = finish;
}

constexpr float kCargoFoot = 0.6f; // the radius of the ball it rests on

// What a mission has the player fetch, on its own body, spinning where it lies.
template <class T>
T& BuildCargo(Node& root, models::ModelFunction model, Color shine, float size) {
    root.SetLayer(Layers::kPickup);
    // T has to offer the fields filled in below: rb, collider, colliderTrigger and
    // rotatorVisualMesh.
    auto& cargo = root.Add<T>();
    cargo.rb = root.Add<RigidBody>(2.f);
    // The foot is a ball and would roll. With rotation frozen the body stays upright, and the only
    // turning is that of the "spin" child, which has no collider.
    cargo.rb->SetFreezeRotation(true);
    // Its foot rests on the ground, and no car bumps into it.
    Node& foot = root.AddChild("foot");
    // The solid foot has a layer of its own, apart from the root's pickup layer, where the wider
    // trigger does the noticing.
    foot.SetLayer(Layers::kScrap);
    cargo.collider = foot.Add<SphereCollider>(kCargoFoot);
    cargo.colliderTrigger = AddTrigger<SphereCollider>(root, 1.8f);
    Node& spin = root.AddChild("spin");
    models::Add(spin, "art", model).SetLocalScale(size);
    cargo.rotatorVisualMesh = spin.Add<Rotator>();
    cargo.rotatorVisualMesh->RotateY = true;
    effects::Glint(root.AddChild("glint"), shine);
    return cargo;
}

void BuildCardKey(Node& root) {
    auto& key = BuildCargo<CardKeyObject>(root, models::items::CardKey, kRed, 1.6f);
    // Relies on BuildCargo naming its child "glint" and on the effect putting its ParticleSystem
    // on that very node. Rename the child and the lookup finds nothing to dereference.
    key.particleSystem = root.FindChild("glint")->Get<ParticleSystem>();
    key.Taken.Add(&key, [&root] { Sound::PlayOneShot(sounds::kPickupCardKey, root.Position()); });
}

void BuildCanister(Node& root, const levels::Placement&) {
    root.SetTag(Tags::kCanister);
    auto& canister = BuildCargo<Canister>(root, models::items::Canister, kOrange, 2.4f);
    // It starts resting on its foot: half sunk in the ground, the ground's collider could swallow it for good.
    root.Translate(Vec3::Up * kCargoFoot, Space::World);
    canister.Taken.Add(&canister, [&root] { Sound::PlayOneShot(sounds::kPickupFuel, root.Position()); });
}

void BuildFriendCopter(Node& root, const levels::Placement&) {
    Node& art = models::Add(root, "art", models::items::FriendCopter);
    art.SetLocalScale(1.6f);
    Node& rotor = models::PartOf(art, "rotor");
    auto& friendly = root.Add<FriendCopter_ForMissionGas_HelpFriend>();
    Node& smoke = root.AddChild("smoke", Vec3::Up * 2);
    effects::Glint(smoke, kOrange);
    smoke.SetActive(false);
    auto& animator = root.Add<Animator>();
    animator.AddState("resting");
    // The rotor does not spin here but swings 90 degrees either way, to and fro in about 3.1
    // seconds, like an engine that cannot start.
    animator.AddState("begging")
        .Drive([&rotor](float seconds) { rotor.SetLocalEuler({0, 90 * std::sin(seconds * 2), 0}); })
        .Show(smoke);
    animator.AddTransition("resting", "begging").When(level_anim::kIsWait);
    animator.AddTransition("begging", "resting").When(level_anim::kIsWait, false);
    friendly.copterAnimator = animator;
    friendly.barSystem = AddWorldBar(root, {.Height = 4.2f, .Width = 2.4f, .Fill = ui::Role::Selected});
    // The box is 2.5 tall and its centre is raised by half of that, so it stands on the ground.
    root.Add<BoxCollider>(Vec3{3, 2.5f, 5}, Vec3::Up * 1.25f);
    // Despite its name, mainCollider is given this trigger and not the solid box. At ground level
    // the ball reaches about 3.9 from the centre and the box ends at 2.5 along its length, so a
    // car stopped against the nose is still inside.
    friendly.mainCollider = AddTrigger<SphereCollider>(root, 4.f, Vec3::Up);
    root.SetLayer(Layers::kWall);
    friendly.aeSoundRefuelGO = root.AddChild("refuel");
    friendly.aeSoundRefuelGO->Add<SoundEmitter>(sounds::kRefuel);
    // The emitter waits on a node that is switched off, so refuelling is heard when that node is
    // turned on and not as the level loads.
    friendly.aeSoundRefuelGO->SetActive(false);
}

} // namespace

void RegisterLevelFinish() {
    using levels::RegisterObjectKind;
    // The card key is registered as a template under a path from GameConstants, not as an object
    // kind, so a level file cannot place it by name. Whatever creates it must ask for that same
    // path, and for that reason BuildCardKey takes no placement.
    Templates::Register(GameConstants::instance().PathToPrefab_missionObjective_collectible_card_RED, BuildCardKey);
    // The option name must match the string that BuildHeliport asks the placement for. The plate
    // is the pad's foot radius, so it follows the model if the pad is resized.
    RegisterObjectKind("heliport", {.Build = BuildHeliport,
                                    .Radius = 6,
                                    .Options = {"control_panel"},
                                    .MustBeReachable = true,
                                    .Plate = models::kHeliPadRadius});
    RegisterObjectKind("canister", {.Build = BuildCanister, .Radius = 2, .MustBeReachable = true});
    RegisterObjectKind("friend_copter", {.Build = BuildFriendCopter, .Radius = 5, .MustBeReachable = true});
}

} // namespace gm
