/*
 * Builds the cocoon: a light body that stays at its height, a beating shell, and parts that wait
 * switched off for its two ends, hatching or being smashed. BuildCocoon creates the nodes and
 * stores them in the fields of Cocoon and DestructObject, whose rules work with them from there.
 * The shell's pulse is timed from Cocoon's own durations, so that component has to be added first.
 */
#include "content/effects/effects.h"
#include "content/models/items/items.h"
#include "content/sounds/sound_paths.h"
#include "content/templates/cars/car_chassis.h"
#include "content/templates/level/level_templates.h"
#include "content/templates/world_bar.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/scene/template.h"
#include "engine/sound/sound_emitter.h"
#include "gameplay/game/layers.h"
#include "gameplay/hud/bar_system.h"
#include "gameplay/level/cocoon.h"
#include "gameplay/level/objects/destruct_object.h"
#include "gameplay/level/objects/utilities.h"

namespace gm {
namespace {

// Must match the model, whose petals are looked up by name from "petal_0" to "petal_5".
constexpr int kPetals = 6;
constexpr float kSecondsOfSplat = 5;
constexpr Vec3 kFoot{0, -kCarRideHeight, 0}; // it is made where a car's origin was

// The pod's heart beats faster and harder as it ripens.
Node& AddShell(Node& root, float secondsToHatch) {
    Node& shell = root.AddChild("shell", kFoot);
    Node& model = models::Add(shell, "model", models::items::Cocoon);
    shell.Add<Animator>().AddState("ripening").Drive([&model, secondsToHatch](float seconds) {
        // Clamped, so that a cocoon kept past its time stays at its ripest. Halfway there, the
        // pulse has a rate of 8, a swing of 0.08 and a size of 1.075.
        const float ripeness = Clamp01(seconds / secondsToHatch);
        const float beat = std::sin(seconds * (5 + 6 * ripeness)) * (0.04f + 0.08f * ripeness);
        // The height shrinks as the width grows, so it squashes like something soft instead of
        // merely changing size.
        model.SetLocalScale(Vec3{1 + beat, 1 - beat, 1 + beat} * (1 + 0.15f * ripeness));
    });
    return shell;
}

// The empty shell, whose petals fly open.
Node& AddHusk(Node& root) {
    Node& husk = root.AddChild("husk", kFoot);
    Node& model = models::Add(husk, "model", models::items::Cocoon);
    // The husk is the same model as the shell, so its pod has to be hidden to look empty.
    models::PartOf(model, "pod").SetActive(false);
    AnimState& opening = husk.Add<Animator>().AddState("opening");
    for (int i = 0; i < kPetals; ++i)
        opening.Turn(models::PartOf(model, fmt::format("petal_{}", i)), {{0, {}}, {0.45f, {78, 0, 0}, Ease::Bounce}});
    // Off until the cocoon opens, so the petals are not seen flying open beside the living shell.
    husk.SetActive(false);
    return husk;
}

Node& AddBurst(Node& parent, std::string name) {
    Node& burst = parent.AddChild(std::move(name), Vec3::Up * 0.6f);
    effects::CocoonBurst(burst);
    burst.Add<SoundEmitter>(sounds::kCocoonBurst);
    // Off so that neither the burst nor its sound starts with the cocoon. The splat also lies
    // under scraps that are off, so both nodes must be on for it to show.
    burst.SetActive(false);
    return burst;
}

// Its only loose part is the splash of slime, which clears itself away.
DestructObject& AddSmashing(Node& root) {
    Node& scraps = root.AddChild("scraps");
    Node& splat = AddBurst(scraps, "splat");
    splat.Add<DestroyOnTime>().Time = kSecondsOfSplat;
    scraps.SetActive(false);

    auto& destructible = root.Add<DestructObject>();
    destructible.Parts = {splat};
    return destructible;
}

void BuildCocoon(Node& root) {
    root.SetLayer(Layers::kDestructible);
    root.SetTag(Tags::kCocoon);
    // Light, so that smashing it does not stop the player; and it neither rolls nor slides far.
    auto& body = root.Add<RigidBody>(1.f);
    // Heavy drag soon stops a push, while the frozen axes below keep it upright. With gravity off
    // and its height frozen it stays where it was made, a car's ride height above the ground.
    body.Drag = 25;
    body.SetUseGravity(false);
    body.SetConstraints(Freeze::Rotation | Freeze::PositionY);
    effects::Poof(root.AddChild("poof", Vec3::Up * 0.6f));

    auto& cocoon = root.Add<Cocoon>();
    cocoon.mainCollider = root.Add<SphereCollider>(1.f, Vec3::Up * 0.75f);
    // Reads the durations as they stand now; the shell keeps its own copy of the sum, so a later
    // change to them would not alter the pulse.
    cocoon.artGO = AddShell(root, cocoon.timeScaling + cocoon.timeTransforming);
    cocoon.scrapBottomGO = AddHusk(root);
    cocoon.TransformParticle = AddBurst(root, "hatching");
    cocoon.BarSystem = AddWorldBar(root, {.Height = 2.6f, .Width = 1.8f, .Fill = ui::Role::Go});
    cocoon.destructObjectSystem = AddSmashing(root);
}

} // namespace

void RegisterCocoon() {
    Templates::Register("Cocoon", BuildCocoon);
}

} // namespace gm
