#pragma once

#include "gameplay/cars/car.h"

namespace gm {

class BarSystem;
class CarEnemySound;
class SoundEmitter;

// An alien car, which hunts the player and the civil cars. It picks the target; an NM_AgentSystem beside it steers.
// With the actor type Minion it is a bomb on wheels, which goes off on contact or when its time is up.
class Car_Enemy : public Car {
public:
    GM_NESTED_ENUM(BehaviorType, Aggressive, Escaping);

    BehaviorType behaviorType = BehaviorType::Aggressive;
    Ref<Node> TargetToMove;          // with none, the car coasts
    float ActiveRadiusToTarget = 10; // it pursues only a target that is nearer
    int maxFrameToFindTarget = 60;   // physics steps between two searches
    bool isCanTurn = true;

    // What each of its hits takes from an ordinary enemy, and from a civil car.
    float EatDmgEnemyPerFrame = 0.03f;
    float EatDmgCivilPerFrame = 0.2f;

    bool Drop_CardKey_AfterDead = false;
    float DeathDelay_Sec = 3; // until the wreck goes back to the pool

    // These may be missing.
    Ref<BarSystem> barSystem;
    Ref<CarEnemySound> carEnemySoundSystem;
    float minDistToPlayerToPlaySoundAttack = 2.5f;

    // A minion's fuse
    float timeToBoom = 7;
    Pool::Bomb BombTypeBoom = Pool::Bomb::none;
    Ref<SoundEmitter> studioEventEmitter_TimerToBoom; // its node is on while the fuse burns

    using Car::Init;
    // Also shows or hides the turret, and restores the template's hit points.
    void Init(Action<Car&> onDeath, bool isHaveGun);
    void SetEndGame() override;
    void GetDmgByType(Ref<Node> attakerGO, DamageType damageType, float dmg, Ref<Car> attackerCar) override;
    void DeathFunctional() override;
    void UpdateHpBar();

    // Goes for the nearest of the live civil cars and the player. A boss wants only the player.
    void FindTarget();

    // Sets off a minion's bomb, which is what kills the minion.
    void Boom();
    void StopCor_DelayerToBoom();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Collision& hit) override;

private:
    bool IsMinion() const { return CurrentActorType == ActorType::Minion; }
    void MeasureDistanceToTarget();
    void Growl();
    void DropCardKey();
    Routine StartDelar();
    Routine DelayerToBoom_Cor();
    Routine DeathDelayer();

    std::optional<float> _hpOnAwake;
    int _currentFrameToFindTarget = 0;
    int _curFrameToCalcDistToTarget = 0;
    float _distToTarget = 0; // as last measured: a new car growls at once, before it has measured
    RoutineHandle _delayerToBoom_Cor;
    bool _isBooming = false;
};

} // namespace gm
