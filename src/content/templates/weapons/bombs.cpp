// The pool's bombs, "Pool/Bomb_0N" and the rest. Each kind is its own list, so that the flags a user sets on one never
// reach another: the player's, the minion's and the bomber drone's never share.

#include "content/effects/effects.h"
#include "content/kit/pool_builder.h"
#include "content/models/items/items.h"
#include "content/sounds/sound_paths.h"
#include "content/templates/weapons/bomb_parts.h"
#include "content/templates/weapons/weapons.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/scene/template.h"
#include "engine/sound/sound_emitter.h"
#include "gameplay/game/layers.h"
#include "gameplay/weapons/bombs/bomb_rocket.h"
#include "gameplay/weapons/bombs/scatter_bombs.h"

namespace gm {
namespace {

using Kind = Pool::Bomb;
using Exp = Pool::Exp;

constexpr float kBombMass = 1.5f;
constexpr float kBombRadius = 0.5f; // of the model as it is shown
constexpr float kArtScale = 1.35f;  // so that it reads from the level's camera
constexpr float kPushReach = 1.3f;  // of the damage's radius

constexpr BombLook kCherry{Kind::cherry_bomb1, 55, 5, 6000, 3, Exp::exp1};
constexpr BombLook kDynamite{Kind::bomb2, 85, 6.5f, 9000, 2.5f, Exp::explosion_brizant_low};
constexpr BombLook kFrag{Kind::frag_bomb3, 40, 4.5f, 5000, 3, Exp::explosion_brizant_medium};
constexpr BombLook kFlame{Kind::flame_bomb4, 30, 4.5f, 4000, 3, Exp::explosion_blazing_medium};
constexpr BombLook kSpider{Kind::spider_bomb5, 70, 5, 6000, 14, Exp::explosion_flash_medium, true, 1.3f};
constexpr BombLook kCluster{Kind::cluster_bomb6, 30, 4, 4000, 2.5f, Exp::explosion_aerial_brizant_medium};
constexpr BombLook kBlackHole{Kind::blackWhole_bomb7, 35, 4, 3000, 1.5f, Exp::explosion_energy_evilBlack_big};
// A cluster bomb's bomblet: it bounces away and pops into a few splinters.
constexpr BombLook kBomblet{Kind::frag_bomb8, 22, 3, 2500, 1.1f, Exp::exp2, false, 0.8f};
constexpr BombLook kRoadMine{Kind::bomb9, 40, 4, 5000, 8, Exp::exp2};
// Goes off where the minion dies, at once.
constexpr BombLook kMinion{Kind::Bomb_Minion_boss_1, 25, 5, 7000, 0, Exp::explosion_alien_death_01, false, 0};
// Leaves the car's back and homes on the chaser nearest behind it: a direct hit, then the blast.
constexpr BombLook kRocket{Kind::rocket_bomb10, 50, 4.5f, 7000, 3.5f, Exp::explosion_aerial_firework_medium, false, 0};
constexpr float kRocketSpeed = 34; // units a second, well above a car's
constexpr float kRocketDrag = 2;
constexpr float kRocketRadius = 0.3f;
// It is switched on once on the bomber drone and again when dropped, so it shows no marker.
constexpr BombLook kDroneBomb{Kind::Bomb_ForDroneBombastik, 60, 5.5f, 8000, 5, Exp::explosion_brizant_big, false};

void ShowFuse(Node& art) {
    const Ref<Node> fuse = art.FindDescendant("fuse");
    if (!fuse)
        return;
    effects::FuseSparks(*fuse);
    fuse->Add<SoundEmitter>(sounds::kBombFuse);
}

// A mine that blinks and beeps while it waits.
void Blink(Node& root, Node& art) {
    Node& beacon = art.AddChild("beacon", {0, 0.1f, 0});
    beacon.Add<SoundEmitter>(sounds::kBombBeep);
    auto& animator = root.Add<Animator>();
    animator.AddState("blink")
        .Switch(beacon, {{0, true}, {0.1f, false}})
        .Scale(art, {{0, 1}, {0.08f, 1.12f, Ease::Out}, {0.3f, 1}})
        .Lasting(0.9f)
        .Loop();
}

void BuildPlain(Node& root, const BombLook& look) {
    auto& bomb = root.Add<Bomb_FromCar>();
    const BombBody body = BuildBombBody(bomb, look);
    ShowFuse(body.Art);
    if (look.Kind == Kind::bomb9)
        Blink(root, body.Art);
    if (look.Kind == Kind::Bomb_ForDroneBombastik)
        root.AddChild("whistle").Add<SoundEmitter>(sounds::kBombWhistle);
}

void BuildFrag(Node& root, const BombLook& look, int fragments) {
    auto& bomb = root.Add<Frag_Bomb>();
    bomb.CountBullets = fragments;
    bomb.BulletType = Pool::BulletType::bulletType4_ForBomb;
    bomb.MinAngleX = 0;
    bomb.MaxAngleX = 10; // low enough to meet a car a few units off
    ShowFuse(BuildBombBody(bomb, look).Art);
}

void BuildCluster(Node& root, const BombLook& look) {
    auto& bomb = root.Add<Cluster_Bomb>();
    bomb.CountSrapsBombs = 7;
    bomb.BombScrpsDropAfterBoom = Kind::frag_bomb8;
    bomb.RadiusDropObjects = 5;
    bomb.HeightDropObjects = 6;
    bomb.ExplosionForce = 14; // about nine units a second for a bomblet
    ShowFuse(BuildBombBody(bomb, look).Art);
}

void BuildRocket(Node& root, const BombLook& look) {
    auto& rocket = root.Add<Bomb_Rocket>();
    const BombBody body = BuildBombBody(rocket, look);
    rocket.Rigidbody_RB->SetUseGravity(false);
    rocket.Rigidbody_RB->SetFreezeRotation(true); // it turns only as it homes, never by rolling on the road
    rocket.Rigidbody_RB->Drag = kRocketDrag;
    static_cast<SphereCollider&>(*body.Solid).SetRadius(kRocketRadius); // clear of the road it skims
    rocket.SpeedAcseleration = kRocketSpeed * kRocketDrag;
    rocket.RotateSpeed = 5;
    rocket.TimeToRotate = 0.15f;
    rocket.RadiusFindTarget = 30;
    rocket.ProjectileImpact = Pool::ProjectilesImpacts::bullet_small_impact;
    effects::RocketExhaust(models::PartOf(body.Art, "exhaust"));
    root.AddChild("flight").Add<SoundEmitter>(sounds::kBombRocketFlight);
}

struct Registration {
    const BombLook& Look;
    void (*Build)(Node&, const BombLook&);
};

const Registration kBombs[] = {
    {kCherry, BuildPlain},
    {kDynamite, BuildPlain},
    {kFrag, [](Node& root, const BombLook& look) { BuildFrag(root, look, 12); }},
    {kFlame, BuildFlameBomb},
    {kSpider, BuildSpiderMine},
    {kCluster, BuildCluster},
    {kBlackHole, BuildBlackHoleBomb},
    {kBomblet, [](Node& root, const BombLook& look) { BuildFrag(root, look, 5); }},
    {kRoadMine, BuildPlain},
    {kMinion, BuildPlain},
    {kDroneBomb, BuildPlain},
    {kRocket, BuildRocket},
};

} // namespace

BombBody BuildBombBody(Bomb& bomb, const BombLook& look) {
    Node& root = bomb.node();
    root.SetLayer(Layers::kBomb);
    auto& body = root.Add<RigidBody>(kBombMass);
    body.Drag = 0.4f;
    body.AngularDrag = 1.5f;
    auto& solid = root.Add<SphereCollider>(kBombRadius);
    solid.Bounce = 0.25f;
    Node& art = models::Add(root, "art", models::items::Bomb(static_cast<int>(look.Kind)));
    art.SetLocalScale(kArtScale);

    bomb.Rigidbody_RB = body;
    bomb.SetEnemyDmg = true;
    bomb.SetCivilDmg = true;
    bomb.Dmg = look.Damage;
    bomb.RadiusCheck = look.Radius;
    bomb.Explosion_Radius = look.Radius * kPushReach;
    bomb.Explosion_Force = look.Force;
    bomb.LifeTime = look.Fuse;
    bomb.Explosion_effect = look.Effect;
    bomb.Explosion_CenterYOffset = -0.3f;
    if (look.Marked) {
        bomb.BombPlace_Effect = Exp::gfx_bombPlace_player;
        bomb.BombPlace_Connector = root.AddChild("marker", Vec3::Down * kBombRadius);
    }
    Ref<Collider> trigger;
    if (look.Trigger > 0) {
        Node& sensor = root.AddChild("trigger");
        sensor.SetLayer(Layers::kBomb);
        trigger = AddTrigger<SphereCollider>(sensor, look.Trigger);
    }
    return {art, solid, trigger};
}

void RegisterBombs() {
    for (const Registration& bomb : kBombs)
        Templates::Register(PoolTemplatePath(bomb.Look.Kind), [&bomb](Node& root) { bomb.Build(root, bomb.Look); });
}

} // namespace gm
