// Street dressing that breaks: crate stacks, barrel groups, fence sections and mailboxes by the road. A car that rams
// one or a blast beside it scatters its pieces, which tumble away and vanish a few seconds later. Each break counts
// toward the level's smashed objects and may drop a resource.

#include "content/effects/effects.h"
#include "content/levels/object_kinds.h"
#include "content/models/scenery/catalogue.h"
#include "content/sounds/sound_paths.h"
#include "content/templates/level/level_objects.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/sound/sound_emitter.h"
#include "gameplay/game/layers.h"
#include "gameplay/level/objects/destruct_object.h"
#include "gameplay/level/objects/object_on_collision.h"
#include "gameplay/level/objects/utilities.h"

namespace gm::models {
namespace {

void Slat(Builder& m) {
    m.Box({0.8f, 0.12f, 0.26f}, kWood, 0.04f);
    m.Box({0.14f, 0.13f, 0.27f}, Darker(kWood, 0.3f), 0.02f).At(0.25f, 0, 0).Thin();
}

void CrateCorner(Builder& m) {
    m.Box({0.45f, 0.45f, 0.12f}, kWood, 0.05f);
    m.Box({0.47f, 0.1f, 0.13f}, Darker(kWood, 0.3f), 0.02f).At(0, 0.3f, 0).Thin();
}

void Stave(Builder& m) {
    m.Box({0.22f, 0.9f, 0.08f}, kRed, 0.04f).Turn(0, 0, 4);
    m.Box({0.23f, 0.08f, 0.09f}, kIron, 0.02f).At(0, 0.2f, 0).Thin();
}

void BarrelLid(Builder& m) {
    m.Cylinder(0.34f, 0.08f, kBlue).Sides(12);
    m.Torus(0.34f, 0.04f, kIron).At(0, 0.04f, 0).Thin();
}

void Picket(Builder& m) {
    m.Box({0.16f, 0.75f, 0.07f}, kWhite).At(0, 0.37f, 0);
    m.Cone(0.1f, 0.12f, kWhite).At(0, 0.75f, 0).Sides(4).Thin();
}

void Rail(Builder& m) {
    m.Box({1.4f, 0.08f, 0.05f}, Lighter(kSteel, 0.3f));
}

void LetterBox(Builder& m) {
    m.Box({0.3f, 0.3f, 0.5f}, kBlue, 0.1f);
    m.Box({0.04f, 0.22f, 0.06f}, kRed).At(0.18f, 0.15f, 0.1f).Thin();
}

void Stake(Builder& m) {
    m.Box({0.12f, 0.9f, 0.12f}, kWood, 0.03f);
}

} // namespace
} // namespace gm::models

namespace gm {
namespace {

// One kind of breakable: the scenery piece it looks like whole, and what it breaks into.
struct StreetProp {
    std::string_view Piece; // of the scenery set, whose name the level gives
    Vec3 Size;              // of its box, standing on the ground
    std::vector<models::ModelFunction> Pieces;
    sounds::Path Sound;
};

const std::vector<StreetProp>& StreetProps() {
    using namespace models;
    static const std::vector<StreetProp> props = {
        {"crates", {1.6f, 1.4f, 1.1f}, {Slat, Slat, Slat, CrateCorner, CrateCorner, Slat}, sounds::kBreakWood},
        {"barrels", {1.5f, 1.1f, 1.3f}, {Stave, Stave, Stave, Stave, BarrelLid, BarrelLid}, sounds::kBreakMetal},
        {"picket_fence", {3, 0.9f, 0.3f}, {Picket, Picket, Picket, Picket, Rail, Rail}, sounds::kBreakWood},
        {"mailbox", {0.5f, 1.2f, 0.6f}, {LetterBox, Stake}, sounds::kBreakMetal},
    };
    return props;
}

const StreetProp& PropNamed(const levels::Placement& placement) {
    const std::string name = placement.Text("model", "crates");
    std::string names;
    for (const StreetProp& prop : StreetProps()) {
        if (prop.Piece == name)
            return prop;
        names += (names.empty() ? "" : ", ") + std::string(prop.Piece);
    }
    placement.Fail(fmt::format("there is no breakable \"{}\": {}", name, names));
}

constexpr float kPieceSeconds = 2.5f; // how long a piece tumbles before it goes
constexpr float kPieceThrow = 260;    // the push of the break on each piece
constexpr float kHp = 6;              // a car at about 3.5 units a second breaks it

// The pieces wait hidden in one folder, spread over the prop's box, with the puff and the crack among them.
void AddPieces(Node& root, DestructObject& breakable, const StreetProp& prop) {
    Node& folder = root.AddChild("scraps");
    const int count = static_cast<int>(prop.Pieces.size());
    for (int i = 0; i < count; ++i) {
        const float across = count > 1 ? static_cast<float>(i) / (count - 1) - 0.5f : 0;
        const Vec3 at{across * prop.Size.x * 0.8f, prop.Size.y * (0.3f + 0.4f * (i % 2)), 0};
        Node& piece = folder.AddChild(fmt::format("piece_{}", i), at);
        piece.SetLayer(Layers::kDebris);
        models::Add(piece, "art", prop.Pieces[i]);
        piece.Add<BoxCollider>(Vec3{0.4f, 0.25f, 0.25f});
        auto& loose = piece.Add<ObjectOnCollision>();
        loose.RB = piece.Add<RigidBody>(1.f);
        loose.Art = piece.FindChild("art");
        loose.TimeToOff_Sec = kPieceSeconds;
        loose.ForcePush = kPieceThrow;
        breakable.Parts.push_back(piece);
    }
    Node& burst = folder.AddChild("burst", Vec3::Up * (prop.Size.y * 0.5f));
    burst.Add<Particle_DestroyOnEnd>().ParticleSystem = effects::Poof(burst);
    burst.Add<SoundEmitter>(prop.Sound);
    breakable.Parts.push_back(burst);
    folder.SetActive(false);
}

void BuildBreakable(Node& root, const levels::Placement& placement) {
    const StreetProp& prop = PropNamed(placement);
    root.SetLayer(Layers::kDestructible);
    models::Add(root, "art", models::scenery::ModelOf(*models::scenery::FindPiece(prop.Piece)));
    root.Add<BoxCollider>(prop.Size, Vec3::Up * (prop.Size.y * 0.5f));
    // Light, so that a car bursts through it rather than stopping against it.
    auto& hits = root.Add<ObjectOnCollision>();
    hits.RB = root.Add<RigidBody>(4.f);
    hits.HP = kHp;
    auto& breakable = root.Add<DestructObject>();
    AddPieces(root, breakable, prop);
}

} // namespace

void RegisterStreetBreakables() {
    levels::RegisterObjectKind("breakable", {.Build = BuildBreakable, .Radius = 1.8f, .Options = {"model"}});
}

} // namespace gm
