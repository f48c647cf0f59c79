// The bombs that do more than go off: the flame bomb, the spider mine and the black hole.

#include "content/effects/effects.h"
#include "content/models/items/items.h"
#include "content/sounds/sound_paths.h"
#include "content/templates/weapons/bomb_parts.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/sound/sound_emitter.h"
#include "gameplay/game/layers.h"
#include "gameplay/weapons/bombs/black_whole_bomb.h"
#include "gameplay/weapons/bombs/flame_bomb.h"
#include "gameplay/weapons/bombs/spider_bomb.h"
#include "gameplay/weapons/bombs/sticky_flaming_scrap.h"
#include "gameplay/weapons/traps/trap_trigger.h"
#include "gameplay/weapons/weapons_anim.h"

namespace gm {
namespace {

constexpr int kFlamingScraps = 6;
constexpr float kScrapMass = 0.3f;
constexpr float kScrapReach = 0.75f; // of the trigger that catches a car

// Rides on a car and burns it: a solid body that lands, and a trigger that feels cars.
void BuildFlamingScrap(Node& scrap, StickyFlamingScrap& rules) {
    scrap.SetLayer(Layers::kScrap);
    auto& body = scrap.Add<RigidBody>(kScrapMass);
    body.Drag = 0.3f;
    body.AngularDrag = 2;
    scrap.Add<SphereCollider>(0.18f).Friction = 0.9f;
    models::Add(scrap, "art", models::items::BurningScrap).SetLocalScale(1.6f);
    effects::SmallFire(scrap.AddChild("fire", {0, 0.1f, 0}));
    rules.RB = body;
    rules.Damage = 1;
    rules.TimeToDamage = 0.2f;

    Node& sensor = scrap.AddChild("sensor");
    sensor.SetLayer(Layers::kZone);
    sensor.Add<SphereCollider>(kScrapReach);
    auto& relay = sensor.Add<TrapTrigger>();
    relay.trap = rules;
    relay.TriggerOnPlayer = false;
    relay.TriggerOnEnemy = true;
    relay.TriggerOnCivil = true;
}

// Walks with its legs in turn, and hums while it walks.
Animator& AnimateSpider(Node& root, Node& art) {
    auto& animator = root.Add<Animator>();
    animator.AddState("idle");
    AnimState& walk = animator.AddState("walk").Loop();
    for (int leg = 0; leg < 3; ++leg) {
        for (const char* side : {"_l", "_r"}) {
            const float phase = (leg % 2 == 0) == (side[1] == 'l') ? 0 : 0.12f;
            Node& part = models::PartOf(art, "leg_" + std::to_string(leg) + side);
            walk.Turn(part, {{phase, {}}, {phase + 0.06f, {0, 0, 22}}, {phase + 0.12f, {}}, {0.24f, {}}});
        }
    }
    Node& hum = root.AddChild("hum");
    hum.SetActive(false);
    hum.Add<SoundEmitter>(sounds::kBombSpiderWalk);
    walk.Show(hum);
    animator.State("idle").Hide(hum);
    animator.AddState("bored")
        .Hide(hum)
        .Turn(art, {{0, {}}, {0.6f, {0, 25, 0}}, {1.2f, {0, -25, 0}}, {1.8f, {}}})
        .Loop();
    animator.AddTransition(kAnyState, "walk").When(weapons_anim::kIsMove);
    animator.AddTransition("walk", "idle").When(weapons_anim::kIsMove, false);
    animator.AddTransition("idle", "bored").When(weapons_anim::kIsBored);
    return animator;
}

// The hole opens with a thud, spins while it pulls, and shrinks away as it closes.
Animator& AnimateHole(Node& root, Node& hole, Node& art) {
    auto& animator = root.Add<Animator>();
    animator.AddState("vexol_blackHole_ON").Turn(art, {{0, {}}, {1.2f, {0, 360, 0}}}).Loop();
    animator.AddState("vexol_blackHole_OFF")
        .Scale(hole, {{0, 1}, {0.12f, 1.25f, Ease::Out}, {0.75f, 0.01f, Ease::In}})
        .KeepPose();
    animator.AddTransition("vexol_blackHole_ON", "vexol_blackHole_OFF").When(weapons_anim::kIsOn, false);
    return animator;
}

} // namespace

void BuildFlameBomb(Node& root, const BombLook& look) {
    auto& bomb = root.Add<Flame_Bomb>();
    const BombBody body = BuildBombBody(bomb, look);
    bomb.Colider = body.Trigger.As<SphereCollider>();
    bomb.ArtBomb = body.Art;
    bomb.ScrapsTransform = root.AddChild("scraps");
    bomb.LifeTimeFlamingScrap = 5;
    bomb.MinAngleX = 25;
    bomb.MaxAngleX = 60;
    bomb.ForceMode = ForceMode::Impulse;
    bomb.ExplosionForce = 3.2f; // about ten units a second
    for (int index = 0; index < kFlamingScraps; ++index) {
        Node& scrap = bomb.ScrapsTransform->AddChild("scrap_" + std::to_string(index));
        auto& rules = scrap.Add<StickyFlamingScrap>();
        BuildFlamingScrap(scrap, rules);
        bomb.StickyFlamingScraps.push_back(rules);
    }
    effects::FuseSparks(models::PartOf(body.Art, "fuse"));
}

void BuildSpiderMine(Node& root, const BombLook& look) {
    auto& bomb = root.Add<Spider_Bomb>();
    const BombBody body = BuildBombBody(bomb, look);
    bomb.Rigidbody_RB->SetFreezeRotation(true);
    body.Solid->Friction = 0; // it walks by its velocity, which friction would take away at every step
    bomb.RB = bomb.Rigidbody_RB;
    bomb.MovementSpeed = 4.5f;
    bomb.RotationSpeed = 220;
    bomb.RadiusCheckTarget = 12;
    bomb.FrameToFindTarget = 10;
    bomb.SpiderAnimator = AnimateSpider(root, body.Art);
}

void BuildBlackHoleBomb(Node& root, const BombLook& look) {
    auto& bomb = root.Add<BlackWhole_Bomb>();
    const BombBody body = BuildBombBody(bomb, look);
    bomb.Colliders = {body.Solid, body.Trigger};
    bomb.LifeTimeBlackWhole = 6.5f;
    bomb.RadiusMagnetToBlackWhole = 10;
    bomb.MagnetSpeed = 1.2f;
    bomb.forceCarMagnet = 5; // six units a second
    bomb.dmgPerFrameInBlackWhole = 0.4f;
    bomb.RadiusDropObjects = 4;
    bomb.ExplosionForce = 110;

    Node& hole = root.AddChild("hole");
    hole.SetLocalScale(1.8f); // the swirl then reaches as far as the pull
    effects::BlackHole(hole);
    models::Add(hole, "core", models::items::BlackHoleCore).SetLocalScale(0.7f);
    hole.Add<SoundEmitter>(sounds::kBombBlackHole);
    bomb.BlackWholeSphereGO = hole;
    bomb.BlackWholeAnimator = AnimateHole(root, hole, body.Art);
}

} // namespace gm
