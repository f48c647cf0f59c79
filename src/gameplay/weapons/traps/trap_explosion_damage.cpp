/*
 * Sets a station off once, either from a tagged node entering its trigger or from a call to
 * Destruct. Destruct runs the whole sequence: it harms and pushes what the blast sphere finds,
 * breaks the listed parts, places the effect, throws the scraps and has the container removed
 * later. Each scrap then lives on its own, igniting cars until its lifetime runs out.
 */
#include "gameplay/weapons/traps/trap_explosion_damage.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "gameplay/cars/car.h"
#include "gameplay/game/layers.h"
#include "gameplay/level/objects/destruct_object.h"
#include "gameplay/level/objects/level_access.h"
#include "gameplay/level/objects/object_on_collision.h"

namespace gm {

namespace {

using namespace Layers;

constexpr LayerMask kBlastLayers = MaskOf(kPlayer, kEnemy, kWreck, kWall, kLooseProp, kHollow, kDebris, kDestructible);
constexpr int kMostHits = 25;
constexpr float kScrapHeight = 0.35f;
constexpr float kRuinSeconds = 4;
constexpr float kDyingDownSeconds = 0.5f;

} // namespace

void Trap_ExplosionStation_Flame::Init(float damage, float damageTime, float lifeTime) {
    Damage = damage;
    DamageTime = damageTime;
    LifeTime = lifeTime;
    SetEmition(true);
    // Started last, since the routine reads the LifeTime set above.
    StartRoutine(LifeTime_Delayer());
}

void Trap_ExplosionStation_Flame::SetEmition(bool on) {
    for (const Ref<ParticleSystem>& flames : Particles)
        flames->SetEmission(on);
}

void Trap_ExplosionStation_Flame::OnTriggerEnter(Collider& other) {
    if (const Ref<Car> car = level::CarOf(other.node()))
        car->Flame(DamageTime, Damage, Pool::FlamesOnCar::burning_blazingFire_medium);
}

Routine Trap_ExplosionStation_Flame::LifeTime_Delayer() {
    // Emission stops early so that the flames can thin out before the node goes: with a LifeTime
    // of 8, at 7.5 seconds.
    co_await Seconds(LifeTime - kDyingDownSeconds);
    SetEmition(false);
    co_await Seconds(kDyingDownSeconds);
    node().Destroy();
}

void Trap_ExplosionDamage::OnCreate() {
    for (const Ref<DestructObject>& part : DestructObjects)
        part->IsFreezedDestruct = true;
}

void Trap_ExplosionDamage::OnTriggerEnter(Collider& other) {
    const Node& car = other.node();
    if (_isActive && (car.HasTag(Tags::kPlayer) || car.HasTag(Tags::kEnemy) || car.HasTag(Tags::kCivil))) {
        // Set before Destruct, which passes it to the parts. The blast itself is centred by this
        // node's position.
        explosionPosition = car.Position();
        Destruct();
    }
}

void Trap_ExplosionDamage::Destruct() {
    // Cleared first: the blast may set off a bomb that reaches back here.
    if (!std::exchange(_isActive, false))
        return;
    Blast();

    for (const Ref<DestructObject>& part : DestructObjects) {
        if (!part)
            continue;
        // OnCreate froze the part, so it is freed before it is told to break.
        part->IsFreezedDestruct = false;
        part->Destruct(explosionPosition);
    }
    if (const Ref<Node> effect = Explosion_effect == Pool::Exp::none ? nullptr : Pool::GetExp(Explosion_effect))
        effect->SetPose(node().Position(), Quat::Identity);
    for (const Ref<Trap_ExplosionStation_Flame>& scrap : StickyFlamingScraps) {
        if (scrap)
            DropScrap(*scrap, node().Position() + Vec3::Up * kScrapHeight);
    }
    if (ContainerToDestroy)
        StartRoutine(DestroyCoroutine());
    // Fired last: listeners find HasGoneOff() true and the scraps already thrown, while the
    // container's removal is still 4 seconds away.
    Exploded.Fire();
}

void Trap_ExplosionDamage::Blast() {
    // Hit divides by the radius, so a blast without one is refused here. The rest of Destruct
    // still goes ahead.
    if (Explosion_Radius <= 0) {
        Log::Error("{} has no radius to its blast", Describe());
        return;
    }
    const Vec3 center = node().Position() + Vec3::Up * Explosion_CenterYOffset;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(center, Explosion_Radius, kBlastLayers, kMostHits)) {
        if (collider)
            Hit(*collider, center);
    }
}

void Trap_ExplosionDamage::Hit(Collider& collider, Vec3 center) {
    // The first match wins: a car takes damage and a push, a prop handles the bomb itself, and a
    // plain body is only pushed.
    if (const Ref<Car> car = level::CarOf(collider.node())) {
        // The sphere can touch a collider whose origin lies outside it, and without the upper
        // limit its damage would turn negative. With 100 damage and a radius of 5, a car 2 units
        // away takes 60, and one at 7 counts as 5 and takes 0.
        const float distance = Clamp(Distance(collider.node().Position(), node().Position()), 0.01f, Explosion_Radius);
        car->GetDmgByType(node(), Car::DamageType::Explotion, Damage - distance * Damage / Explosion_Radius, nullptr);
        car->Body_RB->AddExplosionForce(Explosion_Force, center, Explosion_Radius);
    } else if (const auto prop = collider.node().Get<ObjectOnCollision>()) {
        prop->GetDamage_FromBomb();
    } else if (const Ref<RigidBody> body = collider.Body()) {
        body->AddExplosionForce(Explosion_Force, center, Explosion_Radius);
    }
}

void Trap_ExplosionDamage::DropScrap(Trap_ExplosionStation_Flame& stickyFlamingScrap, Vec3 spawnPoint) {
    Node& scrap = stickyFlamingScrap.node();
    // Taken out of the container, which is destroyed after 4 seconds, while a scrap burns for 8 by
    // default.
    scrap.SetParent(ContainerToDestroy ? ContainerToDestroy->Parent() : nullptr);
    scrap.SetActive(true);
    stickyFlamingScrap.Init(Damage_Flame, Damage_FlameTime, Flames_LifeTime);

    const float tilt = Random().Range(MinAngleX, MaxAngleX);
    const float heading = Random().Range(0.f, 360.f);
    scrap.SetPose(spawnPoint, Quat::Euler(-tilt, heading, 0));
    if (stickyFlamingScrap.RB)
        stickyFlamingScrap.RB->AddRelativeForce(scrap.Forward() * FlamingScraps_Force);
}

Routine Trap_ExplosionDamage::DestroyCoroutine() {
    co_await Seconds(kRuinSeconds);
    // Something else may have removed the container during the wait.
    if (ContainerToDestroy)
        ContainerToDestroy->Destroy();
}

} // namespace gm
