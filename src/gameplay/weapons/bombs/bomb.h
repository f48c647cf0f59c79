#pragma once

#include "engine/physics/layer_mask.h"
#include "engine/scene/node.h"
#include "gameplay/game/pool.h"

namespace gm {

class Car;
class RigidBody;

// A pooled bomb, armed from the moment the pool hands it out. It goes off when its fuse ends, or when an enemy, a civil
// car or a destructible enters its trigger. Its settings stay as the last user left them.
class Bomb : public Component {
public:
    Ref<RigidBody> Rigidbody_RB;
    bool SetEnemyDmg = false;
    bool SetCivilDmg = false;
    bool setDmgBoss = true;
    float Dmg = 100;       // at the centre
    float RadiusCheck = 5; // the blast's reach, where the damage has fallen to 0
    float LifeTime = 10;   // 0 is no fuse
    bool Explosion_On = true;
    Pool::Exp Explosion_effect = Pool::Exp::none;
    Pool::Exp BombPlace_Effect = Pool::Exp::none; // the marker under it
    Ref<Node> BombPlace_Connector;
    float Explosion_Radius = 5; // of the push
    float Explosion_Force = 5000;
    float Explosion_CenterYOffset = -0.5f;
    Ref<Car> BombDropFromCar; // the attacker that its victims are told of

    // Whether the blast reaches the player's car.
    bool SetDmgPlayer() const { return _setDmgPlayer; }
    void SetDmgPlayer(bool hurts) { _setDmgPlayer = hurts; }

    // Without `deactivate`, the spent bomb stays until somebody deactivates it.
    virtual void Boom(bool deactivate);
    // Stops the fuse.
    virtual void StopCoroutines() { StopRoutine(_lifeTimeCorut); }
    // Back to the pool.
    virtual void Deactivate();

    // Whether the trigger may set it off. The fuse runs either way.
    void EnableCheckCollision() { _active = true; }
    void DisableCheckCollision() { _active = false; }

    void SetExplotionEffect(Vec3 contactPoint);
    void SetBombPlace_Effect();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

    // The car of this root, if it is one that the bomb may hurt.
    Ref<Car> FindVictim(const Node& other) const;
    // Gives the marker back to the pool.
    void ReleaseMarker();

private:
    Routine LifeTime_Dilaler();
    void Blast();
    LayerMask BlastLayers() const;
    void BlastInLevel(Collider& collider, float dmg);
    void BlastInTestRoom(Node& other, float dmg);
    void BlastObject(Collider& collider);
    void Push(Ref<RigidBody> body) const;

    bool _setDmgPlayer = false;
    bool _active = true;
    float _powerShake = 0.8f;
    RoutineHandle _lifeTimeCorut;
    Ref<Node> _bombPlace, _bombPlaceHome; // the marker, and where it goes back to
    Vec3 _explosionPos;
};

// The plain bomb that a car drops.
class Bomb_FromCar : public Bomb {};

} // namespace gm
