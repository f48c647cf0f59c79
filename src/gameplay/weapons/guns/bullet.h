#pragma once

#include "engine/scene/node.h"
#include "gameplay/game/pool.h"

namespace gm {

class Car;
class RigidBody;

// A pooled shot. It flies on one push, or homes, and ends at its first contact or when its fuse runs out.
class Bullet : public Component {
public:
    Ref<RigidBody> Rigidbody_RB;
    float Dmg = 100;
    float LifeTime = 10;          // 0 is no fuse
    float SpeedAcseleration = 10; // a force for one step; for a homing bullet, a steady acceleration
    Pool::Exp Explosion_effect = Pool::Exp::none;
    Pool::ProjectilesImpacts ProjectileImpact = Pool::ProjectilesImpacts::bullet_small_impact;

    // Whom a direct hit hurts.
    bool SetPlayerDmg = false;
    bool SetEnemyDmg = true;
    bool SetCivilDmg = true;

    // The blast gives every enemy and civil car in it the full damage, the struck one too.
    bool Explosion_On = false;
    float Dmg_RadiusCheck = 5; // only in the test room does the damage fall off, over this distance
    float Explosion_Radius = 5;
    float Explosion_Force = 5000;
    float Explosion_CenterYOffset = -0.5f;

    bool AvtoTargeting = false;
    float RotateSpeed = 10; // degrees a step
    float TimeToRotate = 0.2f;
    Ref<Node> Target;
    Ref<Car> BulletFromCar;

    void Init(Ref<Node> target, float dmg, bool onEnemy);
    void Boom(Vec3 contactPoint);
    void SetProjectileImpact(Vec3 contactPoint);
    void SetExplotionEffect(Vec3 contactPoint);
    // Ends it without a blast or an effect.
    void Deactivate();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Collision& hit) override;

    Routine StartDelay();
    Routine LifeTime_Dilaler();
    void Strike(Node& other, Vec3 point);
    void HitInLevel(Node& other);
    void HitInTestRoom(Node& other);
    void Blast();
    void BlastInTestRoom(Node& other, float dmg);
    void Hurt(Car& car, float dmg);

    bool _canRotate = false;
    RoutineHandle _lifeTimeCorut;
    Ref<Node> _leftTrail; // fading where the last flight ended
};

} // namespace gm
