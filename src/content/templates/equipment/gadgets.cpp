// The templates "Gadgets/<name>".

#include "content/effects/effects.h"
#include "content/kit/model/palette.h"
#include "content/models/items/items.h"
#include "content/templates/equipment/mounted_item.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/sound/sound.h"
#include "engine/sound/sound_emitter.h"
#include "gameplay/cars/gadgets/car_magnet.h"
#include "gameplay/cars/gadgets/car_powershield.h"
#include "gameplay/cars/gadgets/supply_gadgets.h"
#include "gameplay/weapons/weapons_anim.h"

namespace gm {
namespace {

using namespace sounds;

// The numbers pick the model in models::items::Gadget and start at 1, so a name inserted in the
// middle would shift the models of those after it.
enum GadgetId { kMedikit = 1, kMagnet, kTurboEnforcer, kBombReplicator, kPowerShield, kSpeedBooster };

// Used both for the bubble's mesh and as the scale of its burst, so that the shards appear at the
// bubble's size.
constexpr float kBubbleRadius = 2.35f;

// Every gadget jumps, sparkles and sounds when it does its work.
MountedItem Dress(Car_Gadget& gadget, GadgetId id, Path sound, Color sparkle) {
    // The item is a local that ends with each builder; what goes on working is the nodes, the
    // animator and the handlers it leaves behind.
    MountedItem item(gadget, models::items::Gadget(id), 1);
    AnimState& used = item.WhenUsed(0.45f);
    // This scales the art, while folding scales its parent, so a gadget used while it unfolds does
    // not have one clip overwrite the other.
    used.Scale(item.art(), {{0, 1}, {0.1f, 1.45f, Ease::Out}, {0.45f, 1, Ease::Overshoot}});
    item.Sounding(used, sound);
    Node& spark = gadget.node().AddChild("sparkle", Vec3::Up * 0.4f);
    spark.SetLocalScale(0.5f);
    item.Showing(used, effects::Collected(spark, sparkle));
    return item;
}

// Starts and ends at the same extreme so that it loops without a jump: 50 degrees over 2.4 seconds
// goes from -50 to 50 at 1.2 and back to -50.
AnimKeys<Vec3> ToAndFro(Vec3 extreme, float seconds) {
    return {{0, -extreme}, {seconds / 2, extreme, Ease::InOut}, {seconds, -extreme, Ease::InOut}};
}

void BuildMedikit(Node& root) {
    MountedItem item = Dress(root.Add<Car_Medikit>(), kMedikit, kGadgetMedikit, palette::kGreen);
    // Two beats, the second weaker, then a rest: the last key adds no movement but holds the loop
    // to 1.2 seconds.
    const AnimKeys<float> heartbeat{{0, 1}, {0.1f, 1.14f}, {0.2f, 1}, {0.3f, 1.1f}, {0.45f, 1}, {1.2f, 1}};
    item.Always().Scale(item.Part("mover"), heartbeat);
}

void BuildMagnet(Node& root) {
    MountedItem item = Dress(root.Add<Car_Magnet>(), kMagnet, kGadgetMagnet, palette::kRed);
    item.Always().Turn(item.Part("mover"), ToAndFro({0, 50, 0}, 2.4f));
}

void BuildTurboEnforcer(Node& root) {
    MountedItem item = Dress(root.Add<Car_TurboEnforcer>(), kTurboEnforcer, kGadgetTurboEnforcer, palette::kGlass);
    // A full turn ends in the pose it began with, so the loop runs on smoothly at two turns a
    // second.
    item.Always().Turn(item.Part("mover"), {{0, {}}, {0.5f, {0, 0, 360}}});
}

void BuildBombReplicator(Node& root) {
    auto& replicator = root.Add<Car_Bombreplicator>();
    MountedItem item = Dress(replicator, kBombReplicator, kGadgetBombReplicator, palette::kAcid);
    replicator.TimeRenderer = item.Part("gauge");
    // The bomb grows with the gauge's x scale: 0.45 when it is 0, 0.775 at a half and 1.1 at 1,
    // with a throb of 0.04 either way. The nodes are captured, not the item, which is gone once
    // this builder returns.
    item.Always().Drive([&bomb = item.Part("mover"), &gauge = item.Part("gauge")](float seconds) {
        bomb.SetLocalScale(Lerp(0.45f, 1.1f, gauge.LocalScale().x) + 0.04f * std::sin(6 * seconds));
    });
}

void Bubble(models::Builder& m) {
    m.Sphere(kBubbleRadius, Color::White).Sides(20).Ink(0).NoShadow();
}

void AddBubble(Car_Powershield& shield) {
    Node& bubble = shield.node().AddChild("bubble");
    // Off before its sound is added; the node then carries the sound, the skin and the animator,
    // so one switch governs them all.
    bubble.SetActive(false);
    bubble.Add<SoundEmitter>(kGadgetShieldUp);
    Node& skin = bubble.AddChild("skin");
    const MaterialPtr energy = Material::WithShader(shaders::kShield, palette::kGlass);
    shield.ShieldRenderer = skin.Add<MeshRenderer>(models::Model::Of(Bubble).mesh(), energy);
    shield._shieldGFX_GO = bubble;

    auto& motion = bubble.Add<Animator>();
    motion.AddState("swell").Scale(skin, {{0, 0.1f}, {0.35f, 1, Ease::Overshoot}});
    motion.AddState("wobble").Stretch(
        skin, {{0, Vec3::One}, {0.06f, {1.08f, 0.9f, 1.08f}, Ease::Out}, {0.25f, Vec3::One, Ease::Overshoot}});
    // Needs both the trigger and the end of the current clip, so a blow does not cut short the
    // swell or an earlier wobble.
    motion.AddTransition(kAnyState, "wobble").AtEnd().OnTrigger(weapons_anim::kIsHit);
    // A second listener on OnUse, beside the one Dress adds: a blow moves the gadget's art and the
    // bubble alike.
    shield.OnUse.Add(&motion, [&motion] { motion.SetTrigger(weapons_anim::kIsHit); });
}

void BuildPowerShield(Node& root) {
    auto& shield = root.Add<Car_Powershield>();
    MountedItem item = Dress(shield, kPowerShield, kGadgetShieldHit, palette::kGlass);
    item.Always().Turn(item.Part("mover"), {{0, {}}, {3, {0, 360, 0}}});
    AddBubble(shield);

    // Beside the bubble and not under it, because a child would be switched off along with the
    // bubble and its shards would not be seen.
    Node& burst = root.AddChild("burst");
    burst.SetLocalScale(kBubbleRadius);
    ParticleSystem& shards = effects::Collected(burst, palette::kGlass);
    shards.PlayOnEnable = false;
    shield.OnBurst.Add(&shards, [&shards] {
        shards.Play();
        Sound::PlayOneShot(kGadgetShieldDown, shards.node().Position());
    });
}

void BuildSpeedBooster(Node& root) {
    MountedItem item = Dress(root.Add<Car_Speedbooster>(), kSpeedBooster, kGadgetSpeedBooster, palette::kOrange);
    // A stretch along z every 0.14 seconds, about seven a second, reads as a shudder.
    item.Always().Stretch(item.Part("mover"), {{0, Vec3::One}, {0.07f, {1.15f, 1.15f, 1.7f}}, {0.14f, Vec3::One}});
}

} // namespace

void RegisterGadgets() {
    Templates::Register("Gadgets/medikit", BuildMedikit);
    Templates::Register("Gadgets/magnet", BuildMagnet);
    Templates::Register("Gadgets/turbo_enforcer", BuildTurboEnforcer);
    Templates::Register("Gadgets/bomb_replicator", BuildBombReplicator);
    Templates::Register("Gadgets/power_shield", BuildPowerShield);
    Templates::Register("Gadgets/speed_booster", BuildSpeedBooster);
    // Registered under the path that Car_Medikit itself names, so the two cannot drift apart.
    Templates::Register(std::string(Car_Medikit::kEffectPath), effects::Heal);
}

} // namespace gm
