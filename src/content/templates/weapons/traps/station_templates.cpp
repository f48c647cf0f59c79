// "Traps/station", a fuel pump that goes off, and "Traps/contact_damage", a spiked barrier.

#include "content/effects/effects.h"
#include "content/kit/model/palette.h"
#include "content/models/items/fittings.h"
#include "content/templates/weapons/traps/trap_dressing.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/sound/sound.h"
#include "gameplay/game/layers.h"
#include "gameplay/level/objects/destruct_object.h"
#include "gameplay/level/objects/object_on_collision.h"
#include "gameplay/weapons/on_collision_damage.h"
#include "gameplay/weapons/traps/trap_explosion_damage.h"

namespace gm {
namespace {

using models::At;
using models::ModelFunction;
namespace items = models::items;
using namespace palette;

constexpr int kFlamingScraps = 4;
constexpr float kReach = 1.7f; // of the station's trigger, from its centre

void PumpBody(models::Builder& m) {
    m.Box({1.1f, 1.3f, 0.8f}, kRed, 0.12f).At(0, 0.65f, 0).Gloss();
    m.Group(At(0, 0.25f, 0.41f), [&] { items::HazardBar(m, {1.1f, 0.3f, 0.04f}, 4); });
}

// Modelled round its own middle, while the body and the tank stand on y = 0. So kPieces lifts it
// to 1.7: its bottom is then at 1.7 - 0.275 = 1.425, just over the body's top at 0.12 + 1.3 =
// 1.42.
void PumpHead(models::Builder& m) {
    m.Box({1.2f, 0.55f, 0.9f}, kCream, 0.12f);
    m.Box({0.7f, 0.28f, 0.05f}, kTeal).At(0, 0.02f, 0.46f).Glow(0.6f).Thin();
    // A flammable sign, a diamond on each face.
    for (const float side : {-1.f, 1.f})
        m.Plate(items::FlameOutline(0.16f), kOrange).Turn(0, side > 0 ? 90 : -90, 0).At(side * 0.61f, 0, 0).Decal();
    // Lies at 0.28, a hair above the head's top at 0.275, so that the two surfaces do not fight
    // for the same depth.
    m.Plate(items::FlameOutline(0.26f), kRed).Turn(-90, 0, 0).At(0, 0.28f, 0).Decal();
}

// A warning board on a post, leaning back so that it reads from above.
void Sign(models::Builder& m) {
    m.Cylinder(0.07f, 2.2f, kIron).At(0, 1.1f, 0).Thin();
    m.Group(At(0, 2.5f, 0).Turn(40, 0, 0), [&] {
        m.Box({0.9f, 0.9f, 0.08f}, kYellow, 0.06f).Turn(0, 0, 45);
        m.Plate(items::FlameOutline(0.3f), kRed).Turn(0, 180, 0).At(0, -0.02f, -0.05f).Decal();
    });
}

void Hose(models::Builder& m) {
    m.Tube({{0.55f, 0.9f, 0.1f}, {0.8f, 0.6f, 0.2f}, {0.75f, 0.2f, 0.35f}}, 0.06f, kTyre).Thin();
    m.Box({0.14f, 0.3f, 0.12f}, kYellow).At(0.75f, 0.15f, 0.35f).Thin();
}

void Tank(models::Builder& m) {
    m.Cylinder(0.42f, 1.1f, kRed).At(0, 0.55f, 0).Gloss();
    m.Torus(0.43f, 0.05f, kYellow).At(0, 0.3f, 0).Thin();
    m.Torus(0.43f, 0.05f, kYellow).At(0, 0.8f, 0).Thin();
    m.Cylinder(0.12f, 0.12f, kIron).At(0, 1.15f, 0).Thin();
    m.Plate(items::FlameOutline(0.2f), kYellow).Turn(-90, 0, 0).At(0.2f, 1.11f, 0.1f).Decal();
}

void Base(models::Builder& m) {
    m.Box({2.8f, 0.12f, 1.8f}, kSteel, 0.05f).At(0, 0.06f, 0);
    traps::HazardFrame(m, {2.8f, 1.8f}, 0.25f);
}

struct Piece {
    ModelFunction Model;
    Vec3 At;
};

// Offsets are from the station's node. The 0.12 is the top of Base's steel plate, so a thicker
// plate means raising each piece.
constexpr Piece kPieces[] = {{PumpBody, {-0.4f, 0.12f, 0}},
                             {PumpHead, {-0.4f, 1.7f, 0}},
                             {Hose, {-0.4f, 0.12f, 0}},
                             {Tank, {0.8f, 0.12f, 0.1f}},
                             {Sign, {1.1f, 0.12f, -0.75f}}};

// The whole pump, and the same pieces loose in a hidden node for when it breaks.
DestructObject& AddPump(Node& station) {
    Node& whole = station.AddChild("pump");
    whole.SetLayer(Layers::kHollow);
    auto& pump = whole.Add<DestructObject>();
    Node& pieces = station.AddChild("pieces");
    // Off until the pump breaks; otherwise the loose copies would show on top of the whole pump
    // and their bodies would start to move.
    pieces.SetActive(false);
    // Both copies of a piece take the same offset, so the loose ones appear just where the whole
    // ones stood. A new entry in kPieces gets its art, its body and its place in Parts with no
    // other change.
    for (const Piece& piece : kPieces) {
        models::Add(whole, "art", piece.Model).SetLocalPosition(piece.At);
        Node& loose = models::Add(pieces, "piece", piece.Model);
        loose.SetLocalPosition(piece.At);
        loose.SetLayer(Layers::kDebris);
        auto& body = loose.Add<RigidBody>(2.f);
        loose.Add<BoxCollider>(Vec3{0.8f, 0.8f, 0.8f}, Vec3{0, 0.5f, 0}).SetRounding(0.15f);
        auto& flying = loose.Add<ObjectOnCollision>();
        flying.RB = body;
        flying.ForcePush = 600;
        pump.Parts.push_back(loose);
    }
    // One box stands for the whole pump, from -0.9 to 1.3 along X and 0.6 either way along Z. The
    // sign's post, at z = -0.75, is outside it.
    whole.Add<BoxCollider>(Vec3{2.2f, 2, 1.2f}, Vec3{0.2f, 1.1f, 0});
    return pump;
}

// The scrap has a body and a small solid box so that it can be thrown and land, and stays inactive
// until then. Its fire is a child, so it travels along, but has its own layer and a trigger of
// radius 0.7, which reaches well past the 0.35 wide iron.
Trap_ExplosionStation_Flame& AddFlamingScrap(Node& station, int index) {
    Node& scrap = station.AddChild(fmt::format("flaming_scrap_{}", index), {0, 0.5f, 0});
    scrap.SetActive(false);
    scrap.SetLayer(Layers::kScrap);
    auto& flame = scrap.Add<Trap_ExplosionStation_Flame>();
    flame.RB = scrap.Add<RigidBody>(1.f);
    scrap.Add<BoxCollider>(Vec3{0.35f, 0.2f, 0.35f}).SetRounding(0.08f);
    models::Add(scrap, "art", [](models::Builder& m) { m.Box({0.35f, 0.2f, 0.35f}, kIron, 0.06f).Turn(10, 20, 0); });
    Node& fire = scrap.AddChild("fire");
    fire.SetLayer(Layers::kZone);
    AddTrigger<SphereCollider>(fire, 0.7f);
    flame.Particles.push_back(effects::SmallFire(fire));
    return flame;
}

void BuildStation(Node& root) {
    models::Add(root, "base", Base);
    Node& station = root.AddChild("station");
    station.SetLayer(Layers::kHollow);
    auto& blast = station.Add<Trap_ExplosionDamage>();
    // The trigger must stick out past the pump's solid box. At height 1 it reaches 1.7, while the
    // box's farthest corner, at x = 1.3 and z = 0.6, is about 1.43 out.
    AddTrigger<SphereCollider>(station, kReach, Vec3{0, 1, 0});
    blast.DestructObjects.push_back(AddPump(station));
    // The container is `station` and not root, so the pump, its pieces and the scraps are inside
    // it, and the base plate, a child of root, is not.
    blast.ContainerToDestroy = station;
    blast.Explosion_effect = Pool::Exp::explosion_blazing_medium;
    blast.Damage = 50;
    blast.Explosion_Radius = 6;
    blast.Explosion_Force = 3000;
    blast.Damage_Flame = 0.08f;
    blast.Damage_FlameTime = 2.5f;
    blast.Flames_LifeTime = 6;
    blast.FlamingScraps_Force = 260;
    blast.MinAngleX = 35;
    blast.MaxAngleX = 70;
    for (int index = 0; index < kFlamingScraps; ++index)
        blast.StickyFlamingScraps.push_back(AddFlamingScrap(station, index));
    // The sound is started at a position and not from a node under the station, so it does not
    // hang on the container that the blast is given to destroy.
    blast.Exploded.Add(&blast, [&blast] { Sound::PlayOneShot(sounds::kExplosionStation, blast.node().Position()); });
}

void AdjustStation(Node& root, const levels::Placement& placement) {
    // The blast sits on the "station" child, so a look at root alone would not find it. Inactive
    // nodes are searched too, and the result is used without a check, so BuildStation must have
    // run.
    auto& blast = *root.GetInChildren<Trap_ExplosionDamage>(Include::Inactive);
    blast.Damage = placement.Number("damage", blast.Damage);
    blast.Explosion_Radius = placement.Number("radius", blast.Explosion_Radius);
    // The option replaces the blast's radius of 6, not the placement radius of 4 given to
    // Register. A level that asks for 0 or -2 is refused.
    if (blast.Explosion_Radius <= 0)
        placement.Fail("\"radius\" must be above 0");
}

void SpikedBarrier(models::Builder& m) {
    m.Group(At(0, 0.45f, 0), [&] { items::HazardBar(m, {3.2f, 0.5f, 0.5f}, 6); });
    m.Row(7, {-1.4f, 0.45f, 0.26f}, {1.4f, 0.45f, 0.26f}, [&](Vec3 at) {
        // Each step of the row makes a pair, one spike forward and one back. With `at` at z = 0.26
        // they sit at 0.26 + 0.2 = 0.46 and 0.26 - 0.72 = -0.46, even about the bar.
        m.Spike(0.12f, 0.45f, kSteel).Turn(90, 0, 0).At(at + Vec3{0, 0, 0.2f}).Thin();
        m.Spike(0.12f, 0.45f, kSteel).Turn(-90, 0, 0).At(at - Vec3{0, 0, 0.72f}).Thin();
    });
    m.Mirror([&] { m.Box({0.3f, 0.9f, 0.7f}, kIron).At(1.7f, 0.45f, 0); });
}

void BuildContactDamage(Node& root) {
    models::Add(root, "art", SpikedBarrier);
    // The width matches the end posts, whose outer edges are at 1.7 + 0.15 = 1.85. The contact
    // damage goes on this same node, since it works by the part's own collider.
    root.Add<BoxCollider>(Vec3{3.7f, 0.9f, 0.8f}, Vec3{0, 0.45f, 0});
    OnCollisionDamage& spikes = traps::AddContactDamage(root, 8, false);
    spikes.AddForce = true;
    spikes.ForcePower = 180;
    spikes.YForce = 60;
}

void AdjustContactDamage(Node& root, const levels::Placement& placement) {
    auto& spikes = *root.Get<OnCollisionDamage>();
    spikes.Damage = placement.Number("damage", spikes.Damage);
}

} // namespace

void RegisterStationTraps() {
    traps::Register({.Name = "station",
                     .Build = BuildStation,
                     .Adjust = AdjustStation,
                     .Radius = 4,
                     .Options = {"damage", "radius"},
                     .Plate = 2});
    // No Plate is given, so it stays 0: the barrier has no floor plate to level the ground for.
    traps::Register({.Name = "contact_damage",
                     .Build = BuildContactDamage,
                     .Adjust = AdjustContactDamage,
                     .Radius = 3,
                     .Options = {"damage"}});
}

} // namespace gm
