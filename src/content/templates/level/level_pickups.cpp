// What a level lays out for the player to take: boosters on their pads, the map's gift box and a rocket part.

#include "content/effects/effects.h"
#include "content/levels/object_kinds.h"
#include "content/models/items/items.h"
#include "content/sounds/sound_paths.h"
#include "content/templates/level/level_objects.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/sound/sound_emitter.h"
#include "gameplay/game/layers.h"
#include "gameplay/hud/progress_bonus.h"
#include "gameplay/level/level_anim.h"
#include "gameplay/level/objects/box_on_level_giftboxes.h"
#include "gameplay/level/objects/collectible_object.h"
#include "gameplay/level/objects/collectible_object_place.h"
#include "gameplay/level/objects/rocket_part_on_level_part.h"
#include "gameplay/level/resource_collectible.h"

namespace gm::models {
namespace {

// A low drum with yellow-ink stripes round its rim, as machinery is marked.
void PickupPad(Builder& m) {
    constexpr int kStripes = 16;
    m.Cylinder(1.35f, 0.22f, kIron).Sides(24);
    m.Cylinder(1.1f, 0.26f, Lighter(kRoad, 0.15f)).Sides(24).Thin();
    for (int i = 0; i < kStripes; ++i) {
        m.Group(Turn(0, 360.f * i / kStripes, 0),
                [&] { m.Box({0.3f, 0.2f, 0.12f}, i % 2 ? kYellow : kInk, 0.02f).At(0, 0.02f, 1.33f).Thin(); });
    }
}

// Where the map's gift box waits: a ring of ruby-red flags round a flattened patch.
void BoxSpot(Builder& m) {
    m.Disc(2.4f, Lighter(kVerge, 0.1f)).At(0, 0.02f, 0).Decal();
    m.Around(6, [&] {
        m.Cylinder(0.06f, 1.3f, kWood).At(0, 0, 2.3f);
        m.Plate({{0, 0}, {0.55f, 0.18f}, {0, 0.4f}}, kRuby).At(0, 0.85f, 2.3f).Turn(0, 90, 0);
    });
}

} // namespace
} // namespace gm::models

namespace gm {
namespace {

using Type = CollectibleObject::Type;

constexpr float kReach = 1.2f;
constexpr float kHover = 1.3f;
constexpr int kRingPixels = 64;

struct Booster {
    const char* Name;
    Type Kind;
    models::ModelFunction Model;
    Color Shine;
    sounds::Path Sound;
    float Count; // what one gives unless the file says: hit points, rubies, percent of turbo or bombs
};

// A heart mends more than half of a new starter car and a twelfth of the toughest; a turbo fills as much as a
// dropped one.
const Booster kBoosters[] = {
    {"hp", Type::HP, models::items::Heart, palette::kGreen, sounds::kPickupHealth, 60},
    {"ruby", Type::Ruby, models::items::Ruby, palette::kRuby, sounds::kPickupRuby, 5},
    {"turbo", Type::Turbo, models::items::Turbo, palette::kGlass, sounds::kPickupTurbo, 25},
    {"bomb", Type::Bomb, models::items::BombPickup, palette::kOrange, sounds::kPickupBomb, 1},
};

// Level files write the type as the pickup's kind is named, "HP" or "Turbo"; either case will do.
const Booster& BoosterNamed(const levels::Placement& placement) {
    std::string name = placement.Text("type", "hp");
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const Booster& booster : kBoosters) {
        if (name == booster.Name)
            return booster;
    }
    placement.Fail(fmt::format("there is no pickup \"{}\": HP, Ruby, Turbo or Bomb", name));
}

Image Ring() {
    Image ring(kRingPixels, kRingPixels);
    for (int y = 0; y < kRingPixels; ++y) {
        for (int x = 0; x < kRingPixels; ++x) {
            const float r = (Vec2{x + 0.5f, y + 0.5f} / kRingPixels - Vec2{0.5f, 0.5f}).Length() * 2;
            const bool isOnRing = r > 0.78f && r < 0.98f;
            ring.At(x, y) = isOnRing ? Pixel{255, 255, 255, 255} : Pixel{};
        }
    }
    return ring;
}

// Counts down the wait for the next one, round the pad.
Ref<MeshRenderer> AddWaitRing(Node& root) {
    static const TexturePtr ring = Texture::Lazy(kRingPixels, kRingPixels, Ring);
    Node& node = root.AddChild("wait_ring", Vec3::Up * 0.3f);
    node.SetLocalEuler({90, 0, 0});
    node.SetLocalScale(2.5f);
    return node.Add<MeshRenderer>(meshes::Quad(), Material::WithShader(shaders::kRadialArc, palette::kYellow, ring));
}

Node& AddPrize(Node& parent, const Booster& booster) {
    Node& art = parent.AddChild("art");
    Node& model = models::Add(art, "model", booster.Model);
    model.SetLocalScale(1.9f);
    effects::Glint(art.AddChild("glint"), booster.Shine);
    art.Add<Animator>().AddState("spin").Drive([&model](float seconds) {
        model.SetLocalEuler({25, 120 * seconds, 0});
        model.SetLocalPosition(Vec3::Up * (0.15f * std::sin(3 * seconds)));
    });
    return art;
}

Node& AddTaken(Node& parent, const Booster& booster) {
    Node& taken = parent.AddChild("taken");
    effects::Collected(taken, booster.Shine);
    taken.Add<SoundEmitter>(booster.Sound);
    taken.SetActive(false);
    return taken;
}

CollectibleObject& AddBooster(Node& parent, const Booster& booster, float count) {
    Node& bonus = parent.AddChild("bonus", Vec3::Up * kHover);
    bonus.SetLayer(Layers::kPickup);
    auto& pickup = bonus.Add<CollectibleObject>();
    pickup.TypeObj = booster.Kind;
    pickup.Count = count;
    pickup.ColliderTrigger = AddTrigger<SphereCollider>(bonus, kReach);
    pickup.Art_Obj = AddPrize(bonus, booster);
    pickup.Effect_Obj = AddTaken(bonus, booster);
    pickup.Particles.push_back(pickup.Art_Obj->GetInChildren<ParticleSystem>());
    return pickup;
}

Animator& AddFullAndEmpty(Node& root, Node& bonus) {
    auto& animator = root.Add<Animator>();
    animator.AddState("empty");
    animator.AddState("full").Show(bonus);
    animator.AddTransition("empty", "full").When(level_anim::kIsOn);
    animator.AddTransition("full", "empty").When(level_anim::kIsOn, false);
    return animator;
}

Node& AddSparks(Node& root, const Booster& booster) {
    Node& sparks = root.AddChild("sparks", Vec3::Up * 0.4f);
    effects::Glint(sparks, booster.Shine);
    sparks.SetActive(false);
    return sparks;
}

// Lamps round the pad's rim, lit one by one while the booster comes back.
ProgressBonus& AddSegments(Node& root, int segments) {
    Node& row = root.AddChild("segments");
    auto& lamps = row.Add<ProgressBonusVer1>();
    lamps.MaterialActiveProgress = Material::Unlit(palette::kYellow);
    lamps.MaterialDeActiveProgress = Material::Unlit(palette::kInk);
    for (int i = 0; i < segments; ++i) {
        Node& lamp = row.AddChild(fmt::format("lamp_{}", i));
        lamp.SetLocalEuler({0, 360.f * static_cast<float>(i) / static_cast<float>(segments), 0});
        Node& tile = lamp.AddChild("tile", Vec3{0, 0.26f, 1.55f});
        tile.SetLocalScale({0.5f, 0.08f, 0.3f});
        tile.Add<MeshRenderer>(meshes::Cube(), lamps.MaterialActiveProgress);
        lamps.ProgressObjs.push_back(lamp);
    }
    return lamps;
}

// The plainer pad: its booster vanishes the moment it is taken, and lamps count the wait.
void BuildSegmentedPickup(Node& root, const Booster& booster, float count, float wait, int segments) {
    Node& bonus = root.AddChild("bonus", Vec3::Up * kHover);
    bonus.SetLayer(Layers::kPickup);
    auto& pickup = bonus.Add<CollectibleObjectVer2>();
    pickup.Type = booster.Kind;
    pickup.Count = count;
    AddTrigger<SphereCollider>(bonus, kReach);
    AddPrize(bonus, booster);

    auto& place = root.Add<CollectibleObject_PlaceVer2>();
    place.Bonus = bonus;
    place.TimeToNext = wait;
    place.ProgressBonusSystem = AddSegments(root, segments);
    place.sparks_pickUp = AddSparks(root, booster);
    place.sparks_pickUp->Add<SoundEmitter>(booster.Sound); // the sparks come on as the booster is taken
    place.animator = AddFullAndEmpty(root, bonus);
    pickup.Place = place;
}

// With a wait it comes back on its pad; with none it is taken once, and its pad stays bare. With `segments` the pad
// counts the wait on lamps in place of a ring.
void BuildPickup(Node& root, const levels::Placement& placement) {
    const Booster& booster = BoosterNamed(placement);
    models::Add(root, "pad", models::PickupPad);
    root.Add<ResourcesAndCollectible>(); // what the developers' switch of bonuses shows and hides
    const int segments = ToInt(placement.Number("segments", 0));
    if (segments > 0) {
        BuildSegmentedPickup(root, booster, placement.Number("count", booster.Count), placement.Number("respawn", 8),
                             segments);
        return;
    }
    CollectibleObject& pickup = AddBooster(root, booster, placement.Number("count", booster.Count));
    float wait = placement.Number("respawn", 8);
    if (wait <= 0) {
        pickup.WithoutPlace = true;
        return;
    }
    // A taken ruby lingers, shining, before it goes: back sooner, it would be switched off for good.
    if (booster.Kind == Type::Ruby)
        wait = std::max(wait, pickup.TimeToEndAfterCollect + 0.5f);
    auto& place = root.Add<CollectibleObject_Place>();
    place.Bonus = pickup.node();
    place.TimeToNext = wait;
    place.SpriteProgress = AddWaitRing(root);
    place.sparks_pickUp = AddSparks(root, booster);
    place.animator = AddFullAndEmpty(root, *place.Bonus);
    pickup.Place = place;
}

Animator& AddPickupBurst(Node& parent, Color color, sounds::Path sound) {
    Node& burst = parent.AddChild("picked", Vec3::Up * 1.2f);
    effects::Confetti(burst.AddChild("confetti"));
    effects::Collected(burst.AddChild("shine"), color);
    // Beside the sparks, so that it plays as they do, when the box is taken, and not as the level loads.
    burst.AddChild("sound").Add<SoundEmitter>(sound);
    auto& animator = burst.Add<Animator>();
    animator.AddState("waiting");
    AnimState& picked = animator.AddState("picked");
    for (const Ref<Node>& child : burst.Children()) {
        child->SetActive(false);
        picked.Show(*child);
    }
    animator.AddTransition("waiting", "picked").When(level_anim::kIsPickup);
    return animator;
}

Node& AddSpinning(Node& parent, std::string name, models::ModelFunction model) {
    Node& holder = parent.AddChild(std::move(name), Vec3::Up * 0.4f);
    Node& art = models::Add(holder, "art", model);
    art.SetLocalScale(1.6f);
    effects::Halo(holder.AddChild("halo", Vec3::Up * 1.6f), palette::kYellow);
    holder.Add<Animator>().AddState("turning").Turn(art, {{0, {}}, {4, {0, 360, 0}}}).Loop();
    return holder;
}

// A ruby lying on the ground, on its own: taken once.
void BuildRuby(Node& root, const levels::Placement& placement) {
    AddBooster(root, kBoosters[1], placement.Number("count", 1)).node().SetLocalPosition(Vec3::Up * 0.8f);
}

void BuildGiftBoxPlace(Node& root, const levels::Placement&) {
    models::Add(root, "spot", models::BoxSpot);
    auto& place = root.Add<BoxOnLevel_Giftboxes>();
    place.BoxGold = AddSpinning(root, "gold", models::items::GoldenBox);
    place.BoxSilver = AddSpinning(root, "silver", models::items::SilverBox);
    place.PremiumGFX_Animator = AddPickupBurst(root, palette::kYellow, sounds::kPickupGiftBox);
    place.MechanistGFX_Animator = AddPickupBurst(root, palette::kSteel, sounds::kPickupGiftBox);
    AddTrigger<SphereCollider>(root, 1.8f, Vec3::Up);
    root.SetLayer(Layers::kPickup);
}

void BuildRocketPartSpot(Node& root, const levels::Placement&) {
    models::Add(root, "spot", models::BoxSpot);
    auto& spot = root.Add<RocketPartOnLevel_Part>();
    for (int id = 1; id <= models::items::kRocketParts; ++id) {
        const models::Model& part = models::items::RocketPart(id);
        Node& holder = root.AddChild(fmt::format("part_{}", id), Vec3::Up * 1.2f);
        models::Add(holder, "art", part).SetLocalScale(0.5f);
        effects::Halo(holder.AddChild("halo", Vec3::Up), palette::kGlass);
        holder.Add<Animator>().AddState("turning").Turn(holder, {{0, {}}, {5, {0, 360, 0}}}).Loop();
        spot.Parts.push_back({.ID = id, .Part_Obj = holder});
    }
    spot.GFX_Animator = AddPickupBurst(root, palette::kGlass, sounds::kPickupRocketPart);
    AddTrigger<SphereCollider>(root, 1.8f, Vec3::Up);
    root.SetLayer(Layers::kPickup);
}

} // namespace

void RegisterLevelPickups() {
    levels::RegisterObjectKind(
        "collectible",
        {.Build = BuildPickup, .Radius = 2, .Options = {"type", "count", "respawn", "segments"}, .Plate = 1.4f});
    levels::RegisterObjectKind("ruby",
                               {.Build = BuildRuby, .Radius = 1, .Options = {"count"}, .MustBeReachable = true});
    levels::RegisterObjectKind("gift_box",
                               {.Build = BuildGiftBoxPlace, .Radius = 3, .MustBeReachable = true, .Plate = 2.4f});
    levels::RegisterObjectKind("rocket_part",
                               {.Build = BuildRocketPartSpot, .Radius = 3, .MustBeReachable = true, .Plate = 2.4f});
}

} // namespace gm
