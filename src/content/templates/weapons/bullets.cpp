// The pool's bullets, one template for each list. Speeds are in units a second at the muzzle.

#include "content/effects/effects.h"
#include "content/kit/pool_builder.h"
#include "content/models/items/items.h"
#include "content/templates/weapons/weapons.h"
#include "engine/particles/trail_renderer.h"
#include "engine/physics/physics.h"
#include "engine/scene/template.h"
#include "gameplay/game/layers.h"
#include "gameplay/weapons/guns/bullet.h"

namespace gm {
namespace {

using BulletType = Pool::BulletType;
using Exp = Pool::Exp;
using Impact = Pool::ProjectilesImpacts;
using namespace palette;

constexpr float kShotMass = 0.1f;
constexpr float kHomingDrag = 3; // so that a homing shot flies where its nose points, at its top speed

struct Blast {
    float Radius = 0; // 0 is none
    float Force = 3000;
};

struct Shot {
    BulletType Kind;
    float Speed; // a homing shot gains this much each second instead
    float Reach; // how far it flies before its fuse ends it
    float Size = 0.15f;
    Impact Hit = Impact::bullet_small_impact;
    Exp Effect = Exp::none;
    Blast Boom = {};
    float Damage = 10; // for the shots that nobody initialises: fragments
    bool Homes = false;
    Color Trail = {1, 1, 1, 0}; // none while clear
    float TrailWidth = 0.2f;
};

constexpr Shot kShots[] = {
    // The enemies': a glob that can be dodged, and a quick bolt.
    {.Kind = BulletType::bulletType1, .Speed = 34, .Reach = 14},
    {.Kind = BulletType::bulletType2, .Speed = 11, .Reach = 14, .Size = 0.25f, .Hit = Impact::laser_small_alien_impact},
    {.Kind = BulletType::bulletType3, .Speed = 24, .Reach = 16, .Hit = Impact::laser_small_impact},
    // A frag bomb's splinters, which only bombs throw.
    {.Kind = BulletType::bulletType4_ForBomb,
     .Speed = 18,
     .Reach = 6,
     .Size = 0.12f,
     .Damage = 14,
     .Trail = kOrange, // a burst of streaks: the splinters themselves are too small to follow
     .TrailWidth = 0.18f},
    // The laser's, the saucer's and the swarm's.
    {.Kind = BulletType::bulletType5_projectile_laser_small,
     .Speed = 42,
     .Reach = 18,
     .Hit = Impact::laser_small_impact},
    {.Kind = BulletType::Bullet_Gun_01, .Speed = 36, .Reach = 14},
    {.Kind = BulletType::Bullet_Gun_02, .Speed = 26, .Reach = 9.5f, .Size = 0.12f},
    {.Kind = BulletType::Bullet_Gun_03,
     .Speed = 24,
     .Reach = 16,
     .Size = 0.2f,
     .Effect = Exp::explosion_brizant_medium,
     .Boom = {.Radius = 2.5f, .Force = 6000}},
    {.Kind = BulletType::Bullet_Gun_05,
     .Speed = 22,
     .Reach = 22,
     .Size = 0.2f,
     .Effect = Exp::explosion_aerial_brizant_medium,
     .Boom = {.Radius = 2.2f, .Force = 4000},
     .Homes = true,
     .Trail = kWhite,
     .TrailWidth = 0.35f},
    {.Kind = BulletType::Bullet_Gun_07,
     .Speed = 16,
     .Reach = 15,
     .Size = 0.25f,
     .Hit = Impact::laser_small_alien_impact,
     .Effect = Exp::explosion_accid_medium,
     .Boom = {.Radius = 3.5f, .Force = 1500},
     .Trail = kAcid,
     .TrailWidth = 0.3f},
    {.Kind = BulletType::Bullet_Gun_08,
     .Speed = 70,
     .Reach = 24,
     .Hit = Impact::laser_small_impact,
     .Effect = Exp::explosion_flash_medium,
     .Trail = kGlass,
     .TrailWidth = 0.45f},
    {.Kind = BulletType::Bullet_Gun_09,
     .Speed = 22,
     .Reach = 19,
     .Size = 0.3f,
     .Hit = Impact::laser_small_alien_impact,
     .Effect = Exp::explosion_aerial_firework_medium,
     .Boom = {.Radius = 3, .Force = 5000},
     .Trail = kAlienPink,
     .TrailWidth = 0.4f},
    {.Kind = BulletType::Bullet_Gun_tank,
     .Speed = 20,
     .Reach = 16,
     .Size = 0.2f,
     .Effect = Exp::exp2,
     .Boom = {.Radius = 2, .Force = 4000}},
};

void BuildShot(Node& root, const Shot& shot) {
    root.SetLayer(Layers::kHeld);
    auto& body = root.Add<RigidBody>(kShotMass);
    body.SetUseGravity(false);
    body.AngularDrag = 5;
    root.Add<SphereCollider>(shot.Size);
    models::Add(root, "art", models::items::Bullet(Pool::Name(shot.Kind)));
    if (shot.Trail.a > 0)
        effects::Tracer(root.AddChild("trail"), shot.Trail, shot.TrailWidth);

    auto& bullet = root.Add<Bullet>();
    bullet.Rigidbody_RB = body;
    bullet.Dmg = shot.Damage;
    bullet.ProjectileImpact = shot.Hit;
    bullet.Explosion_effect = shot.Effect;
    bullet.AvtoTargeting = shot.Homes;
    // A plain shot gets one push that acts for one physics step; a homing one accelerates all the way.
    bullet.SpeedAcseleration =
        shot.Homes ? shot.Speed * kHomingDrag : shot.Speed * kShotMass / Time::kDefaultPhysicsStep;
    bullet.LifeTime = shot.Reach / shot.Speed + (shot.Homes ? 0.5f : 0);
    if (shot.Homes) {
        body.Drag = kHomingDrag;
        bullet.RotateSpeed = 6;
        bullet.TimeToRotate = 0.15f;
        effects::RocketExhaust(models::PartOf(*root.FindChild("art"), "exhaust"));
    }
    bullet.Explosion_On = shot.Boom.Radius > 0;
    if (bullet.Explosion_On) {
        bullet.Explosion_Radius = shot.Boom.Radius;
        bullet.Dmg_RadiusCheck = shot.Boom.Radius;
        bullet.Explosion_Force = shot.Boom.Force;
        bullet.Explosion_CenterYOffset = -0.3f;
    }
}

} // namespace

void RegisterBullets() {
    for (const Shot& shot : kShots)
        Templates::Register(PoolTemplatePath(shot.Kind), [&shot](Node& root) { BuildShot(root, shot); });
}

} // namespace gm
