// The revive, the celebration of a win, and the mission arrow.

#include "content/effects/effects.h"
#include "content/effects/recipes.h"
#include "content/models/items/items.h"
#include "content/sounds/sound_paths.h"
#include "content/templates/level/level_templates.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/sound/sound_emitter.h"
#include "gameplay/level/level_anim.h"

namespace gm::models {
namespace {

// The outline is drawn upright with its tip at +Y. The quarter turn about X lays it flat and
// carries the tip to +Z, the direction in which AddMissionArrow pushes the model away from the
// car.
void MissionArrow(Builder& m) {
    const Outline arrow{{0, 0.75f},      {0.7f, -0.1f},   {0.28f, -0.1f}, {0.28f, -0.6f},
                        {-0.28f, -0.6f}, {-0.28f, -0.1f}, {-0.7f, -0.1f}};
    m.Extrude(arrow, 0.24f, kYellow).Turn(90, 0, 0).Glow(0.7f).Gloss().Ink(1.3f);
}

} // namespace
} // namespace gm::models

namespace gm::effects {
namespace {

void ReviveBurst(Node& node) {
    ComposeOnGround(node, {GroundRing(Wave, kGlass, 20, 0.6f), Delayed(0.12f, GroundRing(Wave, kYellow, 13, 0.6f)),
                           Skirt(kWhite, 9, 16), Light(kYellow, 8, 0.5f), Pop(Flash, kWhite, 6, 0.22f),
                           Twinkles({kWhite, kYellow, kPastelPink}, 5, 22)});
}

} // namespace
} // namespace gm::effects

namespace gm {
namespace {

constexpr float kArrowDistance = 3.6f;

// The node comes back switched off, so something has to turn it on: a state's Show or Switch track
// for the effects here, and the caller for the mission arrow.
Node& AddHidden(Node& parent, std::string name, Vec3 position) {
    Node& node = parent.AddChild(std::move(name), position);
    node.SetActive(false);
    return node;
}

// The Animator sits on the root, which stays active, while the burst and the emblem are hidden
// until "playing" shows them. On a hidden child the Animator could not wait for its own trigger.
void BuildReviveEffect(Node& root) {
    Node& burst = AddHidden(root, "burst", Vec3::Up * 0.5f);
    effects::ReviveBurst(burst);
    burst.Add<SoundEmitter>(sounds::kRevive);
    Node& emblem = AddHidden(root, "emblem", Vec3::Up * 1.5f);
    effects::Halo(emblem, palette::kYellow);
    models::Add(emblem, "model", models::items::Revive).SetLocalEuler({-45, 180, 0});

    auto& animator = root.Add<Animator>();
    animator.AddState("waiting");
    // The emblem has shrunk to nothing by 1.3 seconds, and the state runs on to 1.6 before it
    // returns to "waiting", so hiding the emblem at the end shows no jump.
    animator.AddState("playing")
        .Show(burst)
        .Show(emblem)
        .Move(emblem, {{0, {}}, {1.2f, {0, 3.5f, 0}, Ease::Out}})
        .Scale(emblem, {{0, 0}, {0.3f, 2, Ease::Overshoot}, {1, 2}, {1.3f, 0, Ease::In}})
        .Lasting(1.6f);
    animator.AddTransition("waiting", "playing").OnTrigger(level_anim::kIsPickup);
    animator.AddTransition("playing", "waiting").AtEnd();
}

void BuildFinishParticles(Node& root) {
    auto& animator = root.Add<Animator>();
    animator.AddState("waiting");
    AnimState& party = animator.AddState("party");
    // No transition leads back to "waiting": once the flag is raised the party goes on, even if
    // the flag drops again.
    animator.AddTransition("waiting", "party").When(level_anim::kIsOn);

    for (const float x : {-3.5f, 3.5f}) {
        Node& fountain = AddHidden(root, "fountain", {x, 0, 1});
        effects::ConfettiFountain(fountain);
        party.Show(fountain);
    }
    float delay = 0;
    for (const Vec3 place : {Vec3{-4.5f, 3, 3}, Vec3{5, 3.5f, 2}, Vec3{0, 3.5f, 4.5f}}) {
        Node& firework = AddHidden(root, "firework", place);
        effects::Firework(firework);
        firework.Add<SoundEmitter>(sounds::kExplosionFirework);
        // The delay is carried from one pass to the next, so the three fireworks come on at 0.2,
        // 0.4 and 0.6 seconds. The key at 0 keeps each of them dark until then.
        party.Switch(firework, {{0, false}, {delay += 0.2f, true}});
    }
}

} // namespace

Animator& AddReviveEffect(Node& parent) {
    return *parent.AddChild("revive_effect", BuildReviveEffect).Get<Animator>();
}

Node& AddFinishParticles(Node& parent) {
    return parent.AddChild("FinishParticles", BuildFinishParticles);
}

// The arrow is returned hidden, and the caller switches it on. The model hangs off centre under
// that node, so turning the node swings the arrow round the car.
Node& AddMissionArrow(Node& car) {
    Node& arrow = AddHidden(car, "arrow", Vec3::Up * 0.7f);
    Node& model = models::Add(arrow, "model", models::MissionArrow);
    model.Get<MeshRenderer>()->Shadows = ShadowCasting::Off;
    arrow.Add<Animator>()
        .AddState("pointing")
        .Scale(model, {{0, 0}, {0.25f, 1, Ease::Overshoot}})
        .Drive([&model](float seconds) {
            // The absolute sine makes the arrow bounce outward, between 3.6 and 3.95 units from
            // the node, about every 0.8 seconds.
            model.SetLocalPosition(Vec3::Forward * (kArrowDistance + 0.35f * std::abs(std::sin(4 * seconds))));
        });
    return arrow;
}

} // namespace gm
