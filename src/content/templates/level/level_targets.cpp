// What the missions send the player to smash, push, pass or press, and the level's hazards and hidden yard.

#include "content/effects/effects.h"
#include "content/levels/object_kinds.h"
#include "content/models/items/items.h"
#include "content/sounds/sound_paths.h"
#include "content/templates/level/level_objects.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/sound/sound.h"
#include "engine/sound/sound_emitter.h"
#include "gameplay/game/destroy_components.h"
#include "gameplay/game/layers.h"
#include "gameplay/level/level_anim.h"
#include "gameplay/level/objects/check_points.h"
#include "gameplay/level/objects/dead_trigger.h"
#include "gameplay/level/objects/destruct_object.h"
#include "gameplay/level/objects/finish_button.h"
#include "gameplay/level/objects/move_rightleft_obj.h"
#include "gameplay/level/objects/object_move_to_destroy.h"
#include "gameplay/level/objects/object_on_collision.h"
#include "gameplay/level/objects/secret_place.h"
#include "gameplay/level/objects/utilities.h"

namespace gm::models {
namespace {

// An alien egg stand: what the town's mission has the player smash.
void AlienPod(Builder& m) {
    m.Dome({1.5f, 0.4f, 1.5f}, Darker(kAlien, 0.2f));
    m.Sphere({1.05f, 1.35f, 1.05f}, kAlien).At(0, 1.35f, 0).Gloss();
    m.Around(5, [&] { m.Spike(0.22f, 0.8f, kAlienPink).At(0, 1.6f, 0.9f).Turn(60, 0, 0); });
    m.Sphere(0.42f, kAcid).At(0, 2.1f, 0.7f).Glow(0.7f);
    m.Sphere({0.1f, 0.3f, 0.12f}, kInk).At(0, 2.15f, 1.08f).Decal();
}

void PodShard(Builder& m) {
    m.Box({0.7f, 0.5f, 0.35f}, kAlien, 0.12f);
    m.Spike(0.15f, 0.4f, kAlienPink).At(0, 0.2f, 0);
}

// A drum of alien fuel on its side chocks: push it far enough and it goes up.
void FuelDrum(Builder& m) {
    m.Cylinder(0.7f, 1.6f, kAlienPink).Gloss();
    for (const float y : {0.25f, 1.35f})
        m.Torus(0.72f, 0.08f, kIron).At(0, y, 0);
    m.Plate({{0, 0.45f}, {0.4f, -0.25f}, {-0.4f, -0.25f}}, kYellow).At(0, 0.85f, 0.71f).Decal();
    m.Disc(0.5f, kAcid).At(0, 1.61f, 0).Turn(-90, 0, 0).Glow(0.6f).Decal();
}

// A steel shield on a runner, striped as machinery is marked so that a player reads it as something to avoid.
void SlidingShield(Builder& m) {
    constexpr int kStripes = 6;
    m.Box({2, 0.3f, 0.6f}, kIron, 0.06f).At(0, 0.15f, 0);
    m.Box({1.8f, 1.7f, 0.22f}, kSteel, 0.05f).At(0, 1.15f, 0).Gloss();
    for (int i = 0; i < kStripes; ++i) {
        const float x = -0.75f + 1.5f * static_cast<float>(i) / (kStripes - 1);
        m.Box({0.16f, 0.5f, 0.04f}, i % 2 ? kYellow : kInk, 0.01f).At(x, 1.6f, 0.12f).Turn(0, 0, 30).Thin();
    }
}

// A checkpoint: two striped posts and a chequered banner.
void CheckpointArch(Builder& m, float width) {
    m.Mirror([&] {
        m.Cylinder(0.22f, 3.2f, kWhite).At(width / 2, 0, 0);
        for (const float y : {0.4f, 1.2f, 2.f})
            m.Cylinder(0.23f, 0.4f, kKerb).At(width / 2, y, 0).Thin();
        m.Sphere(0.3f, kYellow).At(width / 2, 3.3f, 0).Glow(0.4f);
    });
    m.Box({width, 0.8f, 0.12f}, kInk, 0.04f).At(0, 2.2f, 0);
    const int squares = RoundToInt(width / 0.4f);
    for (int i = 0; i < squares; ++i) {
        for (int row = 0; row < 2; ++row) {
            if ((i + row) % 2 == 0)
                m.Plate(width / squares, 0.4f, kWhite)
                    .At((i + 0.5f) * width / squares - width / 2, 2.4f + 0.4f * row, 0.07f)
                    .Decal();
        }
    }
}

void ButtonBase(Builder& m) {
    m.Cylinder(1.5f, 0.2f, kIron).Sides(20);
    m.Around(8, [&] { m.Box({0.5f, 0.12f, 0.3f}, kYellow, 0.03f).At(0, 0.18f, 1.25f).Thin(); });
}

void ButtonCap(Builder& m) {
    m.Taper(1, 0.9f, 0.35f, kWhite).Gloss();
}

// A pool of bubbling acid with hazard stripes round it.
void AcidPool(Builder& m, Vec2 size) {
    m.Plate(size.x, size.y, Darker(kAlien, 0.35f)).Turn(-90, 0, 0).At(0, 0.03f, 0).Decal();
    m.Plate(size.x - 1.2f, size.y - 1.2f, Darker(kAcid, 0.3f)).Turn(-90, 0, 0).At(0, 0.04f, 0).Glow(0.25f).Decal();
    for (int i = 0; i < 7; ++i) {
        const Vec3 at{(i * 0.37f - 1.1f) * size.x / 3, 0.05f, ((i * 5 % 7) / 7.f - 0.45f) * (size.y - 2)};
        m.Dome({0.35f, 0.2f, 0.35f}, Lighter(kAcid, 0.2f)).At(at).Glow(0.5f).Thin();
    }
    const int stripes = RoundToInt((size.x + size.y) / 0.9f);
    for (int i = 0; i < stripes; ++i) {
        const float t = (i + 0.5f) / stripes;
        const float along = t * 2 * (size.x + size.y);
        const Vec3 at = along < size.x                ? Vec3{along - size.x / 2, 0, -size.y / 2}
                        : along < size.x + size.y     ? Vec3{size.x / 2, 0, along - size.x - size.y / 2}
                        : along < 2 * size.x + size.y ? Vec3{size.x * 1.5f + size.y - along, 0, size.y / 2}
                                                      : Vec3{-size.x / 2, 0, 2 * size.x + 1.5f * size.y - along};
        m.Box({0.45f, 0.14f, 0.45f}, i % 2 ? kYellow : kInk, 0.04f).At(at).Thin();
    }
}

// A rail on two feet, for a target that slides along it.
void Rail(Builder& m, float length) {
    m.Box({length, 0.25f, 0.4f}, kIron, 0.06f).At(0, 0.35f, 0);
    m.Mirror([&] { m.Box({0.5f, 0.35f, 0.9f}, kYellow, 0.08f).At(length / 2, 0, 0); });
    for (int i = 0; i < RoundToInt(length / 1.2f); ++i)
        m.Box({0.3f, 0.27f, 0.42f}, kInk, 0.04f).At(i * 1.2f + 0.6f - length / 2, 0.35f, 0).Thin();
}

// A wooden crate, banded.
void Crate(Builder& m) {
    m.Box({1.4f, 1.4f, 1.4f}, kWood, 0.12f);
    for (const float y : {0.2f, 1.2f})
        m.Box({1.46f, 0.16f, 1.46f}, Darker(kWood, 0.3f), 0.04f).At(0, y, 0).Thin();
    m.Box({0.16f, 1.46f, 1.46f}, Darker(kWood, 0.3f), 0.04f).Thin();
}

void Plank(Builder& m) {
    m.Box({0.9f, 0.14f, 0.3f}, kWood, 0.04f);
}

void Hedge(Builder& m, float length) {
    m.Box({length, 1.4f, 1}, kGreen, 0.35f).At(0, 0, 0);
    for (int i = 0; i < RoundToInt(length); ++i)
        m.Sphere(0.45f, Lighter(kGreen, 0.15f)).At(i + 0.5f - length / 2, 1.35f, 0).Thin();
}

void Fence(Builder& m, float length) {
    for (int i = 0; i <= RoundToInt(length / 0.8f); ++i)
        m.Box({0.18f, 1.2f, 0.1f}, kWhite, 0.04f).At(i * 0.8f - length / 2, 0, 0).Thin();
    for (const float y : {0.35f, 0.85f})
        m.Box({length, 0.12f, 0.08f}, kWhite, 0.03f).At(0, y, 0.08f).Thin();
}

} // namespace
} // namespace gm::models

namespace gm {
namespace {

using namespace palette;

constexpr int kShards = 6;
constexpr float kPieceKick = 6;    // each piece's push away from the middle, on top of the blow's
constexpr float kPieceSpin = 1.5f; // its twist as it goes

// Pieces that lie hidden in one folder until the object breaks. They are built still; the break wakes the folder, whose
// switch hands them to the physics before each one's kick lands.
RefList<Node> AddPieces(Node& root, models::ModelFunction model, int count, float spread) {
    Node& folder = root.AddChild("pieces");
    folder.Add<EnableDisablePhysics>().typeOnEnableAction = EnableDisablePhysics::Type::EnablePhysics;
    Node& middle = root.AddChild("middle", Vec3::Up);
    RefList<Node> pieces;
    for (int i = 0; i < count; ++i) {
        const float angle = 360.f * i / count;
        Node& piece = folder.AddChild(fmt::format("piece_{}", i), Quat::Euler(0, angle, 0) * Vec3{0, 1, spread});
        piece.SetLayer(Layers::kDebris);
        models::Add(piece, "art", model);
        auto& body = piece.Add<RigidBody>(2.f);
        body.SetKinematic(true);
        piece.Add<BoxCollider>(Vec3{0.7f, 0.5f, 0.4f});
        // The pieces fly apart all round, whichever side the blow came from.
        auto& kick = piece.Add<ForceToPoint>();
        kick.rb = body;
        kick.pointToForce = middle;
        kick.isInvert = true;
        kick.forcePower = kPieceKick;
        kick.torqueForce = {kPieceSpin, 0, i % 2 == 0 ? kPieceSpin : -kPieceSpin};
        auto& loose = piece.Add<ObjectOnCollision>();
        loose.RB = body;
        loose.TimeToOff_Sec = 3;
        pieces.push_back(piece);
    }
    folder.SetActive(false);
    return pieces;
}

// The flash and the crack that fly off with the pieces. Loose in the level once the whole is gone, it clears itself
// away when its effect has played out.
void AddBurst(DestructObject& breakable, Vec3 at, ParticleSystem& (*effect)(Node&), sounds::Path sound) {
    Node& burst = breakable.node().FindChild("pieces")->AddChild("burst", at);
    burst.Add<Particle_DestroyOnEnd>().ParticleSystem = effect(burst);
    burst.Add<SoundEmitter>(sound);
    breakable.Parts.push_back(burst);
}

// A broken object lingers for its pieces' sake, but its shell goes as it breaks, so that the car drives on through: the
// burst, which wakes with the break, hides the art and strips the object's collider and body.
void RemoveShellOnBreak(DestructObject& breakable, Node& art) {
    auto& strip = breakable.node().Add<DestroyComponents>();
    strip.typesToDestroy = {DestroyComponents::Type::Colliders, DestroyComponents::Type::Rigidbodys};
    breakable.Parts.back()->Add<Animator>().AddState("break").Hide(art).At(
        0, Bind(&strip, &DestroyComponents::DestroyComponentsByTypes));
}

void BuildDestructible(Node& root, const levels::Placement& placement) {
    if (const std::string model = placement.Text("model", "alien_nest"); model != "alien_nest")
        placement.Fail(fmt::format("there is no destructible \"{}\": alien_nest", model));
    root.SetLayer(Layers::kDestructible);
    root.SetTag(Tags::kStaticObject);
    Node& art = models::Add(root, "art", models::AlienPod);
    root.Add<BoxCollider>(Vec3{2.2f, 2.8f, 2.2f}, Vec3::Up * 1.4f);
    auto& body = root.Add<RigidBody>(40.f);
    body.SetKinematic(true);

    auto& breakable = root.Add<DestructObject>();
    breakable.MissionON = placement.Flag("mission", true);
    breakable.Parts = AddPieces(root, models::PodShard, kShards, 0.6f);
    breakable.TimeToDestroyGOAfterDestruct = 2;
    AddBurst(breakable, Vec3::Up, effects::AlienDeath, sounds::kBreakStone);
    RemoveShellOnBreak(breakable, art);
    auto& hits = root.Add<ObjectOnCollision>();
    hits.HP = placement.Number("hp", 20);
}

void BuildMovingTarget(Node& root, const levels::Placement& placement) {
    root.SetLayer(Layers::kDestructible);
    Node& art = root.AddChild("art_holder");
    models::Add(art, "art", models::FuelDrum).SetLocalEuler({0, 0, 90});
    art.SetLocalPosition({0.8f, 0.7f, 0});
    auto& body = root.Add<RigidBody>(6.f);
    body.Drag = 0.6f;
    root.Add<BoxCollider>(Vec3{1.6f, 1.4f, 1.4f}, Vec3::Up * 0.7f);

    auto& target = root.Add<ObjectMoveToDestroy>();
    target.MissionON = placement.Flag("mission", true);
    target.DistanceToDestroy = placement.Number("distance", 4);
    target.Art = art;
    target.TimeToOff_Sec = 0.3f;
    // A level may have it blow up as one of the bombs; by itself it only bursts.
    target.BombTypeBoom = static_cast<Pool::Bomb>(placement.Int("bomb", 0));
    auto& burst = root.Add<DestructObject>();
    burst.Parts = AddPieces(root, models::PodShard, 3, 0.4f);
    AddBurst(burst, Vec3::Up, effects::AcidBlast, sounds::kExplosionAcid);
    burst.TimeToDestroyGOAfterDestruct = 1;
}

void BuildCheckpoint(Node& root, const levels::Placement& placement) {
    const float width = placement.Number("width", 9);
    const auto& arch = models::Model::Named(fmt::format("level/checkpoint/{}", width),
                                            [width](models::Builder& m) { models::CheckpointArch(m, width); });
    models::Add(root, "art", arch);
    Node& glow = root.AddChild("glow", Vec3::Up * 0.05f);
    effects::Glint(glow, kYellow);
    AddTrigger<BoxCollider>(root, Vec3{width, 3, 2}, Vec3::Up * 1.5f);
    root.SetLayer(Layers::kZone);
    auto& gate = root.Add<CheckPoint>();
    gate.Index = placement.Int("index", placement.Index + 1); // a row is passed in its order
    Node& passed = root.AddChild("passed", Vec3::Up * 2.6f);
    effects::Confetti(passed);
    passed.Add<SoundEmitter>(sounds::kCheckpoint, SoundEmitter::Start::Manually);
    passed.SetActive(false);
    gate.Passed.Add(&gate, [&passed] {
        passed.SetParent(nullptr);
        passed.SetActive(true);
        passed.Get<SoundEmitter>()->Play();
    });
}

void BuildFinishButton(Node& root, const levels::Placement&) {
    models::Add(root, "base", models::ButtonBase);
    Node& cap = models::Add(root, "cap", models::ButtonCap);
    cap.SetLocalPosition(Vec3::Up * 0.2f);
    auto& button = root.Add<ButtonForMissionGoToFinishAfterButton>();
    button.ButtonMeshRenderer = cap.Get<MeshRenderer>();
    button.MaterialRed = Material::Toon(kRed);
    button.MaterialGreen = Material::Toon(kGreen);
    button.LightGO = root.AddChild("beacon", Vec3::Up * 0.6f);
    effects::Glint(*button.LightGO, kRed);
    auto& animator = root.Add<Animator>();
    animator.AddState("up");
    animator.AddState("down").Move(cap, {{0, Vec3::Up * 0.2f}, {0.15f, Vec3::Up * 0.02f, Ease::Out}}).OnEnter([&root] {
        Sound::PlayOneShot(sounds::kFloorButton, root.Position());
    });
    animator.AddTransition("up", "down").When(level_anim::kIsOn);
    animator.AddTransition("down", "up").When(level_anim::kIsOn, false);
    button.ButtonAnimator = animator;
    AddTrigger<SphereCollider>(root, 1.6f, Vec3::Up * 0.5f);
    root.SetLayer(Layers::kZone);
}

void BuildKillZone(Node& root, const levels::Placement& placement) {
    const Vec2 size = placement.Pair("size", {8, 6});
    const auto& pool = models::Model::Named(fmt::format("level/acid_pool/{}x{}", size.x, size.y),
                                            [size](models::Builder& m) { models::AcidPool(m, size); });
    models::Add(root, "art", pool);
    Node& bubbles = root.AddChild("bubbles", Vec3::Up * 0.1f);
    effects::WaterGeyser(bubbles).SetEmission(false);
    effects::Glint(root.AddChild("fumes"), kAcid);
    AddTrigger<BoxCollider>(root, Vec3{size.x - 1, 2, size.y - 1}, Vec3::Up * 0.5f);
    root.SetLayer(Layers::kZone);
    auto& zone = root.Add<DeadTrigger>();
    const Vec3 back = placement.Point("revive_at").value_or(placement.Position + Vec3::Back * (size.y / 2 + 4));
    zone.PointPosPlayerAfterRevive = root.AddChild("revive_point");
    zone.PointPosPlayerAfterRevive->SetPosition(back + Vec3::Up * 0.6f);
    // Brought back facing the pool, a car drives straight into it again before the player can turn.
    const Vec3 away = (back - placement.Position).WithY(0);
    if (away.Length() > 0)
        zone.PointPosPlayerAfterRevive->SetRotation(Quat::LookRotation(away.Normalized()));
}

constexpr float kYardSide = 10;

void AddFence(Node& root, Vec3 at, float yaw, float length) {
    Node& side = root.AddChild("fence", at);
    side.SetLocalEuler({0, yaw, 0});
    models::Add(side, "art", models::Model::Named(fmt::format("level/fence/{}", length), [length](models::Builder& m) {
                    models::Fence(m, length);
                }));
    side.SetLayer(Layers::kWall);
    side.Add<BoxCollider>(Vec3{length, 1.2f, 0.3f}, Vec3::Up * 0.6f);
}

void BuildSecretPlace(Node& root, const levels::Placement& placement) {
    auto& secret = root.Add<SecretPlace_Controller>();
    // Fenced at the sides only: a car's turning circle is about as wide as the yard, so one that drives in leaves by
    // the open far side, not by turning round. The near side is all hedge, which cars push through until the yard is
    // found, so there is no corner or stub of fence there for a car to be caught in or ride up on.
    for (const float yaw : {90.f, 270.f})
        AddFence(root, Quat::Euler(0, yaw, 0) * Vec3::Forward * (kYardSide / 2), yaw, kYardSide);
    Node& lock = root.AddChild("lock", Vec3::Back * (kYardSide / 2));
    models::Add(lock, "art",
                models::Model::Named("level/hedge", [](models::Builder& m) { models::Hedge(m, kYardSide); }));
    lock.Add<BoxCollider>(Vec3{kYardSide, 1.4f, 1}, Vec3::Up * 0.7f);
    secret.EnterLocks_Obj.push_back(lock);
    secret.ArtToLock_Obj = root.AddChild("found_sign");
    models::Add(*secret.ArtToLock_Obj, "art", models::items::Padlock).SetLocalPosition({0, 2, -kYardSide / 2});

    Node& trigger = root.AddChild("enter");
    AddTrigger<BoxCollider>(trigger, Vec3{kYardSide - 2, 2, kYardSide - 2}, Vec3::Up);
    trigger.SetLayer(Layers::kZone);
    secret.EnterTrigger = trigger.Add<SecretPlace_Trigger>();
    secret.Content_Obj = root.AddChild("contents");
    placement.BuildContents(*secret.Content_Obj);
    secret.particles_secretPlace = root.AddChild("found", Vec3::Up * 2);
    effects::ConfettiFountain(*secret.particles_secretPlace);
    secret.particles_secretPlace->Add<SoundEmitter>(sounds::kSecretFound);
    secret.particles_secretPlace->SetActive(false);
}

// A steel board that no shot breaks: it slides across the way, and cars must time their run past it.
void BuildSlidingShield(Node& root, float reach, float speed) {
    Node& slider = root.AddChild("slider", Vec3::Up * 0.5f);
    auto& sliding = slider.Add<MoveRightLeftObjWithoutHP>();
    sliding.MinPoX = -reach;
    sliding.MaxPoX = reach;
    sliding.Speed = speed;
    sliding.Delay = 0.6f;
    models::Add(slider, "art", models::SlidingShield);
    slider.SetLayer(Layers::kWall);
    slider.Add<BoxCollider>(Vec3{1.8f, 2, 0.5f}, Vec3::Up);
}

// A target that slides to and fro on its rail until shot to pieces. With no hit points it is a shield that stands.
void BuildSlidingTarget(Node& root, const levels::Placement& placement) {
    const float reach = placement.Number("reach", 3);
    models::Add(root, "rail", models::Model::Named(fmt::format("level/rail/{}", reach), [reach](models::Builder& m) {
                    models::Rail(m, 2 * reach + 2);
                }));
    if (placement.Number("hp", 50) <= 0) {
        BuildSlidingShield(root, reach, placement.Number("speed", 0.06f));
        return;
    }
    auto& target = root.Add<MoveRightleftObj>();
    target.MoveObj = root.AddChild("slider", Vec3::Up * 0.5f);
    target.MinPoX = -reach;
    target.MaxPoX = reach;
    target.Speed = placement.Number("speed", 0.06f);
    target.Delay = 0.6f;
    target.maxHP = placement.Number("hp", 50);
    target.mainMeshGO = target.MoveObj->AddChild("board");
    Node& board = models::Add(*target.mainMeshGO, "art", models::items::TargetBoard);
    board.SetLocalScale(2.2f);
    board.SetLocalPosition(Vec3::Up * 1.2f);
    board.SetLocalEuler({0, 180, 0}); // its face toward the level's camera
    target.MoveObj->SetLayer(Layers::kDestructible);
    target.collider = target.MoveObj->Add<BoxCollider>(Vec3{1.8f, 2, 0.5f}, Vec3::Up);
    target.collider->node().SetLayer(Layers::kDestructible);
    Node& scraps = target.MoveObj->AddChild("scraps", Vec3::Up);
    for (int i = 0; i < 4; ++i) {
        Node& piece = scraps.AddChild(fmt::format("piece_{}", i), Vec3{0.3f * (i - 1.5f), 0.2f * i, 0});
        piece.SetLayer(Layers::kDebris);
        models::Add(piece, "art", models::Plank);
        piece.Add<BoxCollider>(Vec3{0.9f, 0.14f, 0.3f});
        target.scraps.push_back(piece.Add<RigidBody>(1.f));
    }
    Node& burst = scraps.AddChild("burst");
    effects::SmallExplosion(burst);
    burst.Add<SoundEmitter>(sounds::kBreakWood);
    scraps.SetActive(false);
}

// A crate that cars wear down by ramming it, and that bursts into planks.
void BuildProp(Node& root, const levels::Placement& placement) {
    root.SetLayer(Layers::kLooseProp);
    models::Add(root, "art", models::Crate);
    root.Add<BoxCollider>(Vec3{1.4f, 1.4f, 1.4f}, Vec3::Up * 0.7f);
    auto& prop = root.Add<ObjectOnCollision>();
    prop.RB = root.Add<RigidBody>(3.f);
    prop.HP = placement.Number("hp", 8);
    prop.Art = root.FindChild("art");
    auto& breakable = root.Add<DestructObject>();
    breakable.Parts = AddPieces(root, models::Plank, 5, 0.4f);
    AddBurst(breakable, Vec3::Up * 0.7f, effects::Poof, sounds::kBreakWood);
    breakable.TimeToDestroyGOAfterDestruct = 1;
    RemoveShellOnBreak(breakable, *prop.Art);
}

} // namespace

void RegisterLevelTargets() {
    using levels::RegisterObjectKind;
    RegisterObjectKind(
        "destructible",
        {.Build = BuildDestructible, .Radius = 2.5f, .Options = {"model", "mission", "hp"}, .MustBeReachable = true});
    RegisterObjectKind(
        "moving_target",
        {.Build = BuildMovingTarget, .Radius = 3, .Options = {"mission", "distance", "bomb"}, .MustBeReachable = true});
    RegisterObjectKind(
        "sliding_target",
        {.Build = BuildSlidingTarget, .Radius = 5, .Options = {"reach", "speed", "hp"}, .MustBeReachable = true});
    RegisterObjectKind("prop", {.Build = BuildProp, .Radius = 1.5f, .Options = {"hp"}});
    RegisterObjectKind("checkpoint",
                       {.Build = BuildCheckpoint, .Radius = 5, .Options = {"index", "width"}, .MustBeReachable = true});
    RegisterObjectKind("finish_button",
                       {.Build = BuildFinishButton, .Radius = 2.5f, .MustBeReachable = true, .Plate = 1.5f});
    RegisterObjectKind("kill_zone", {.Build = BuildKillZone, .Radius = 5, .Options = {"size", "revive_at"}});
    // Scattered things keep clear of the fence's corners, and of the way up to the gap.
    RegisterObjectKind(
        "secret_place",
        {.Build = BuildSecretPlace, .Radius = kYardSide, .MustBeReachable = true, .Plate = kYardSide * 0.71f});
}

} // namespace gm
