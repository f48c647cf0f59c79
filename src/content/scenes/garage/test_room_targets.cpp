/*
 * Builds two of the test room's targets: a straw dummy made of separate parts, and the sliding
 * board that levels use. The dummy is driven by the kParts table: each row becomes a node with its
 * own health, collider, art and hidden scrap, and is listed in the dummy's TestRoom_RagDollObj,
 * which goes to the room's controller. The board is built by the levels' own object kind, so it
 * needs that kind to be found.
 */
#include "content/scenes/garage/test_room_targets.h"

#include "content/kit/model/builder.h"
#include "content/kit/model/model.h"
#include "content/kit/model/palette.h"
#include "content/levels/object_kinds.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/game/layers.h"
#include "gameplay/garage/test_room/actor.h"
#include "gameplay/garage/test_room/test_room_controller.h"

namespace gm::models {
namespace {

constexpr Color kStraw = Color::Hex(0xF2D9A0);
constexpr Color kTarget = Color::Hex(0xF23D3D);

// The post ends at 1.3, a little above the torso's lower end at 1.9 - 0.72 = 1.18, so no gap shows
// between them.
void DummyPost(Builder& m) {
    m.Cylinder(0.7f, 0.16f, kIron).At(0, 0.08f, 0).Sides(20);
    m.Cylinder(0.1f, 1.2f, kWood).At(0, 0.7f, 0).Sides(10);
}

void DummyTorso(Builder& m) {
    m.Sphere({0.62f, 0.72f, 0.48f}, kWood);
    // The three discs step toward -Z as they shrink, from -0.47 to -0.5, so each smaller one lies
    // in front of the larger and is not hidden by it. The mark faces the turret stand.
    m.Disc(0.34f, Color::White).At(0, 0.05f, -0.47f).Turn(-90, 0, 0);
    m.Disc(0.22f, kTarget).At(0, 0.05f, -0.49f).Turn(-90, 0, 0);
    m.Disc(0.09f, Color::White).At(0, 0.05f, -0.5f).Turn(-90, 0, 0);
    m.Torus(0.5f, 0.05f, kMouth).At(0, -0.48f, 0);
}

void DummyHead(Builder& m) {
    m.Sphere(0.36f, kStraw);
    m.Mirror([&] { m.Box({0.08f, 0.16f, 0.04f}, kInk, 0.01f).At(0.12f, 0.06f, -0.34f); });
    m.Box({0.22f, 0.05f, 0.04f}, kMouth, 0.01f).At(0, -0.12f, -0.33f);
    m.Cone(0.3f, 0.32f, kTarget).At(0, 0.28f, 0);
}

void DummyArm(Builder& m) {
    m.Taper(0.16f, 0.12f, 0.7f, kWood).Turn(0, 0, 90);
    m.Sphere(0.16f, kStraw).At(0.42f, 0, 0);
}

void StrawTuft(Builder& m) {
    m.Box({0.28f, 0.1f, 0.18f}, kStraw, 0.03f);
}

} // namespace
} // namespace gm::models

namespace gm {
namespace {

struct PartInfo {
    const char* Name;
    models::ModelFunction Model;
    Vec3 At;
    Vec3 Size; // of its collider
};

// Places are relative to the dummy's foot, not to one another, so moving the torso does not carry
// the head or arms along.
constexpr PartInfo kParts[] = {
    {"torso", models::DummyTorso, {0, 1.9f, 0}, {1.2f, 1.4f, 0.9f}},
    {"head", models::DummyHead, {0, 2.95f, 0}, {0.7f, 0.7f, 0.7f}},
    {"arm_left", models::DummyArm, {-0.9f, 2.1f, 0}, {0.8f, 0.3f, 0.3f}},
    {"arm_right", models::DummyArm, {0.9f, 2.1f, 0}, {0.8f, 0.3f, 0.3f}},
};

// A few tufts that fly apart when the part bursts.
Ref<Node> AddScrap(Node& part) {
    Node& scrap = part.AddChild("scrap");
    for (int i = 0; i < 4; ++i) {
        // Spreads the four tufts so they do not start in one spot: x runs -0.3, -0.1, 0.1, 0.3
        // while y climbs from 0 to 0.3.
        Node& tuft = scrap.AddChild(fmt::format("tuft_{}", i), Vec3{0.2f * (i - 1.5f), 0.1f * i, 0.1f * (i % 2)});
        tuft.SetLayer(Layers::kDebris);
        models::Add(tuft, "art", models::StrawTuft);
        tuft.Add<BoxCollider>(Vec3{0.28f, 0.1f, 0.18f});
        tuft.Add<RigidBody>(0.3f);
    }
    // Kept off so that the tufts neither show nor fall while the part is whole.
    scrap.SetActive(false);
    return scrap;
}

} // namespace

void AddTestDummy(Node& group, Vec3 foot, TestRoomController& rules) {
    Node& dummy = group.AddChild("dummy", foot);
    // The post is plain art with no collider or health, so it is not one of the parts that can
    // burst.
    models::Add(dummy, "post", models::DummyPost, models::Detail::Fine);
    auto& whole = dummy.Add<TestRoom_RagDollObj>();
    for (const PartInfo& info : kParts) {
        Node& part = dummy.AddChild(info.Name, info.At);
        part.SetLayer(Layers::kDestructible);
        auto& actor = part.Add<TestRoom_RagDoll_Part>();
        actor.maxHP = 40;
        actor.artGO = models::Add(part, "art", info.Model, models::Detail::Fine);
        // Among the rows only arm_right has x above 0; a new part placed on that side would be
        // turned as well. Just the art turns, not the part with its collider.
        if (info.At.x > 0)
            actor.artGO->SetLocalEuler({0, 180, 0}); // the right arm is the left one turned round
        actor.mainCollider = part.Add<BoxCollider>(info.Size);
        actor.scrapGO = AddScrap(part);
        whole.testRoom_RagDoll_Parts.push_back(actor);
    }
    rules.targetRagDollForTestBombs = whole;
}

Ref<Node> AddSlidingTarget(Node& group, Vec3 foot) {
    // The lookup comes before any node is made, so an unknown kind returns null and leaves no
    // empty node in the group.
    const levels::ObjectKind* kind = levels::FindObjectKind("sliding_target");
    if (kind == nullptr)
        return nullptr;
    Node& root = group.AddChild("sliding_target", foot);
    levels::Placement placement;
    placement.Kind = "sliding_target";
    // The placement takes the root's world position, whereas `foot` is relative to the group.
    placement.Position = root.Position();
    placement.Place = "test room";
    kind->Build(root, placement);
    return root;
}

} // namespace gm
