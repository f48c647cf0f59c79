/*
 * Runs a reusable shot from activation to its end. OnEnable starts the launch and life-time
 * routines, physics steps drive a homing shot, and a collision or the end of its life leads to
 * Boom. Boom deals the optional blast, shows the effect, leaves the trail behind and switches the
 * node off rather than destroying it. State changed in flight therefore has to be restored in
 * OnEnable or OnDisable, or it would carry over into the next shot.
 */
#include "gameplay/weapons/guns/bullet.h"

#include "engine/physics/physics.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/game/arena.h"
#include "gameplay/game/game.h"
#include "gameplay/game/layers.h"
#include "gameplay/level/objects/destruct_object.h"
#include "gameplay/level/objects/move_rightleft_obj.h"
#include "gameplay/weapons/blast.h"
#include "gameplay/weapons/guns/explotion.h"
#include "gameplay/weapons/guns/projectile.h"

namespace gm {
namespace {

using namespace Layers;

constexpr LayerMask kBoomLayers = MaskOf(kEnemy, kWreck, kWall, kLooseProp, kHollow, kDebris, kDestructible);
constexpr LayerMask kGroundLayers = MaskOf(kWall, kGround);
constexpr int kMostBoomHits = 25;
constexpr float kGroundSearch = 2; // how far below its point an effect looks for the ground

// A sliding board is struck on its slider, which carries the collider; the hit points are the board's, on its rail.
Ref<MoveRightleftObj> ObstacleStruck(Node& other) {
    return other.GetInParents<MoveRightleftObj>();
}

} // namespace

// With onEnemy true, a direct hit in a level can hurt the player but not enemies or civilians;
// false reverses this. Blasts and the test room do not read these flags.
void Bullet::Init(Ref<Node> target, float dmg, bool onEnemy) {
    Dmg = dmg;
    Target = target;
    SetPlayerDmg = onEnemy;
    SetEnemyDmg = !onEnemy;
    SetCivilDmg = !onEnemy;
}

void Bullet::OnEnable() {
    node().SetLocalScale(1);
    // Takes back the trail that Boom left at the end of the previous flight; the exchange clears
    // the reference, so it is reclaimed once.
    projectile::TakeBackTrail(node(), std::exchange(_leftTrail, nullptr));
    // A life time of 0 or less means no timer: the shot then lasts until it hits something or is
    // switched off.
    if (LifeTime > 0)
        _lifeTimeCorut = StartRoutine(LifeTime_Dilaler());
    StartRoutine(StartDelay());
}

// A frame on the resting layer, so that it does not hit the gun that it leaves.
Routine Bullet::StartDelay() {
    node().SetLayer(kHeld);
    _canRotate = false;
    co_await NextFrame();
    // An unguided shot gets this single push, whereas a homing one is accelerated on each physics
    // step instead.
    if (!AvtoTargeting && Rigidbody_RB)
        Rigidbody_RB->AddForce(node().Forward() * SpeedAcseleration);
    co_await NextFrame();
    node().SetLayer(kShot);
    projectile::StartTrail(node());
    if (AvtoTargeting) {
        // A homing shot flies straight for this long before OnPhysicsStep may turn it toward the
        // target.
        co_await Seconds(TimeToRotate);
        _canRotate = true;
    }
}

Routine Bullet::LifeTime_Dilaler() {
    co_await Seconds(LifeTime);
    // Cleared before Boom, because Boom ends in Deactivate, which would otherwise stop the very
    // routine that is running.
    _lifeTimeCorut = nullptr;
    Boom(node().Position());
}

void Bullet::OnPhysicsStep() {
    if (!AvtoTargeting || !Rigidbody_RB)
        return;
    Rigidbody_RB->AddForce(node().Forward() * SpeedAcseleration, ForceMode::Acceleration);
    if (_canRotate)
        projectile::TurnToward(node(), Target, RotateSpeed);
}

void Bullet::OnCollisionEnter(const Collision& hit) {
    if (!node().IsActive()) // two contacts in one step: the first has ended it
        return;
    // Without contact points the bullet's own position stands in for the place of impact.
    Strike(hit.OtherNode(), hit.Contacts.empty() ? node().Position() : hit.Contacts.front().Point);
}

// A level's cars and props, or the room's standing targets: each ground has its own things to hit.
void Bullet::Strike(Node& other, Vec3 point) {
    if (arena::InLevel())
        HitInLevel(other);
    else if (arena::InTestRoom())
        HitInTestRoom(other);
    // The direct damage is already dealt by now; Boom has to come last since it switches the node
    // off.
    SetProjectileImpact(point);
    Boom(point);
}

void Bullet::HitInLevel(Node& other) {
    // A car that matches the flags takes the hit, and the search for a breakable prop is skipped.
    if (const Ref<Car> car = FindCar(other, {.Enemy = SetEnemyDmg, .Civil = SetCivilDmg, .Player = SetPlayerDmg})) {
        Hurt(*car, Dmg);
        return;
    }
    const bool mayBreak = other.Layer() == kHollow || other.Layer() == kDestructible;
    if (const Ref<DestructObject> prop = mayBreak ? other.Get<DestructObject>() : nullptr)
        prop->Destruct();
}

void Bullet::HitInTestRoom(Node& other) {
    if (other.Layer() == kDestructible) {
        if (const Ref<MoveRightleftObj> obstacle = ObstacleStruck(other))
            obstacle->GetDmg(Dmg);
    } else if (const Ref<Car_Enemy> enemy = other.Get<Car_Enemy>()) {
        Hurt(*enemy, Dmg);
    }
}

void Bullet::Hurt(Car& car, float dmg) {
    car.GetDmgByType(node(), Car::DamageType::Bullet, dmg, BulletFromCar);
}

void Bullet::SetProjectileImpact(Vec3 contactPoint) {
    ShowImpact(ProjectileImpact, contactPoint, projectile::BackAlongFlight(node(), contactPoint));
}

void Bullet::Boom(Vec3 contactPoint) {
    // The blast comes before Deactivate because its damage names BulletFromCar, which OnDisable
    // clears.
    if (Explosion_On)
        Blast();
    SetExplotionEffect(contactPoint);
    _leftTrail = projectile::LeaveTrail(node(), contactPoint);
    Deactivate();
}

// In a level every car in it takes the full damage, the struck one again; in the test room it falls off.
void Bullet::Blast() {
    // Both radii are needed, one for the search and one for the fall-off. If either is missing
    // only the blast is dropped; Boom still shows the effect and ends the shot.
    if (Explosion_Radius <= 0 || Dmg_RadiusCheck <= 0) {
        Log::Error("{} has a blast without a radius", Describe());
        return;
    }
    // The offset moves the search and the push, but the test room's fall-off is measured from the
    // bullet's own position.
    const Vec3 center = node().Position() + Vec3::Up * Explosion_CenterYOffset;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(center, Explosion_Radius, kBoomLayers, kMostBoomHits)) {
        if (!collider)
            continue;
        // Whatever has a body is pushed, whether or not it goes on to take damage.
        if (const Ref<RigidBody> body = collider->Body())
            body->AddExplosionForce(Explosion_Force, center, Explosion_Radius);
        Node& other = collider->node();
        if (arena::InTestRoom()) {
            BlastInTestRoom(other, FallOffDamage(Dmg, Distance(node().Position(), other.Position()), Dmg_RadiusCheck));
        } else if (arena::InLevel()) {
            // All sides are accepted here, so the flags set by Init do not limit a blast.
            if (const Ref<Car> car = FindCar(other, kAllSides))
                Hurt(*car, Dmg);
        }
    }
}

void Bullet::BlastInTestRoom(Node& other, float dmg) {
    // A node with the enemy tag but no Car_Enemy takes no damage and is not tried as an obstacle.
    if (other.HasTag(Tags::kEnemy)) {
        if (const Ref<Car_Enemy> enemy = other.Get<Car_Enemy>())
            Hurt(*enemy, dmg);
    } else if (const Ref<MoveRightleftObj> obstacle = ObstacleStruck(other)) {
        obstacle->GetDmg(dmg);
    }
}

void Bullet::SetExplotionEffect(Vec3 contactPoint) {
    const Ref<Node> effect = ShowExplosion(Explosion_effect, contactPoint);
    const Ref<Explotion> marker = effect ? effect->Get<Explotion>() : nullptr;
    // An effect without the marker, or with magnetizing off, stays where it was shown.
    if (!marker || !marker->magnetizeToPointGround)
        return;
    // With a reach of 2, a hit 1.5 above the ground puts the effect on the ground, while one 3
    // above it leaves the effect in the air.
    if (const std::optional<RayHit> ground = Physics::Raycast(contactPoint, Vec3::Down, kGroundSearch, kGroundLayers))
        effect->SetPosition(ground->Point);
}

void Bullet::Deactivate() {
    _canRotate = false;
    // Matters when a hit comes before the timer runs out; when the timer itself led here, the
    // handle is already null.
    StopRoutine(_lifeTimeCorut);
    node().SetActive(false);
}

void Bullet::OnDisable() {
    // Cleared here rather than in Deactivate, so that switching the node off by another route also
    // forgets the shooter.
    BulletFromCar = nullptr;
    node().SetLayer(kHeld);
    _canRotate = false;
    if (Rigidbody_RB) {
        Rigidbody_RB->SetKinematic(true);
        Rigidbody_RB->SetKinematic(false);
        // The body is left non-kinematic and stopped, so no speed from this flight adds to the
        // next launch.
        Rigidbody_RB->Stop();
    }
    projectile::EndTrail(node());
}

} // namespace gm
