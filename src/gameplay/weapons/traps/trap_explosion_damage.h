#pragma once

#include "engine/core/event.h"
#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "gameplay/game/pool.h"

namespace gm {

class DestructObject;
class ParticleSystem;
class RigidBody;

// A burning scrap, thrown by a station, that sets cars on fire.
class Trap_ExplosionStation_Flame : public Component {
public:
    Ref<RigidBody> RB;
    float Damage = 0.1f; // a frame
    float DamageTime = 3;
    float LifeTime = 8;
    RefList<ParticleSystem> Particles;

    void Init(float damage, float damageTime, float lifeTime);
    void SetEmition(bool on);

private:
    void OnTriggerEnter(Collider& other) override;
    Routine LifeTime_Delayer();
};

// A fuel station or the like, which goes off once when a car drives into it or a blast reaches it.
class Trap_ExplosionDamage : public Component {
public:
    float Damage = 100; // at the centre, falling to 0 at the radius
    float Explosion_Radius = 5;
    float Explosion_Force = 5000;
    float Explosion_CenterYOffset = -0.5f;
    Pool::Exp Explosion_effect = Pool::Exp::none;
    RefList<DestructObject> DestructObjects;
    Vec3 explosionPosition;       // where those break from: set it before Destruct
    Ref<Node> ContainerToDestroy; // removed after the blast; its parent gets the scraps

    RefList<Trap_ExplosionStation_Flame> StickyFlamingScraps;
    float Damage_Flame = 0.1f;
    float Damage_FlameTime = 5;
    float Flames_LifeTime = 8;
    float FlamingScraps_Force = 350;
    float MinAngleX = 0; // degrees upward
    float MaxAngleX = 70;
    Event<> Exploded;

    void Destruct();
    bool HasGoneOff() const { return !_isActive; }
    void DropScrap(Trap_ExplosionStation_Flame& stickyFlamingScrap, Vec3 spawnPoint);

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void Blast();
    void Hit(Collider& collider, Vec3 center);
    Routine DestroyCoroutine();

    bool _isActive = true;
};

} // namespace gm
