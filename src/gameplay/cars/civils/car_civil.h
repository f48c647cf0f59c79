#pragma once

#include "gameplay/cars/car.h"

namespace gm {

class BarSystem;
class CarCivilSound;

// A car of the town's traffic. It drives straight on, backs away from walls, and flees from whoever would eat it.
class Car_Civil : public Car {
public:
    GM_NESTED_ENUM(EscapingMode, None, EscapingPlayer, EscapingEnemy, EscapingBoth);

    Pool::Enemy CocoonTranformToEnemyType = Pool::Enemy::enemy_01_01; // what hatches when an enemy eats it
    float DeathDelay_Sec = 3;
    Ref<BarSystem> hpBarSystem;
    Ref<CarCivilSound> carCivilSoundSystem;
    float NormalDriveMaxSpeed = 15; // MaxSpeed is for fleeing

    // Fleeing. With EscapingBoth, the player frightens it only while the level has an enemy.
    EscapingMode CurrentEscapingMode = EscapingMode::None;
    float ActiveRadiusToTarget = 10;
    // It turns away from a threat that lies between these two distances to one side.
    float TurnAmplitudeMin = 1;
    float TurnAmplitudeMax = 30;
    // Seconds until it may choose another turn, and for which it holds one: the first, and up to the second on top.
    float TimeEscapingToSelectTurn = 0.5f;
    float RandomTimeEscapingToSelectTurn = 0.3f;
    float TimeEscapingDuringTurn = 0.2f;
    float RandomTimeEscapingDuringTurn = 0.5f;

    // Walls
    float TimeToCheckWall = 2;
    float DistanceCheckWall = 5;
    float TimeToSelectTurn_EscapingWall = 2.5f; // the whole escape
    float TimeDuringTurn_EscapingWall = 2;      // the part of it spent reversing
    float GoBack_MaxSpeed = 50;
    float GoBack_SpeedAcseleration = 15;

    void GetDmgByType(Ref<Node> attakerGO, DamageType damageType, float dmg, Ref<Car> attackerCar) override;
    void DeathFunctional() override;
    void UpdateHpBar();
    bool IsEscapingWall() const { return _escapeWall; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

private:
    void WatchForWall();
    Routine EscapeWall();
    void GoBack();
    void Cruise();
    std::optional<Vec3> Threat() const;
    void FleeFrom(Vec3 threat);
    void CloseGate(RoutineHandle& gate, float seconds, float extraSeconds);
    void SetCollidersLayer(int layer);
    Routine DeathDelayer();

    bool _escapeWall = false;
    float _currentTime = 0; // driven since the last look for a wall
    RoutineHandle _co_IsWallLogic_Cor;
    // Each gate is closed while its routine runs.
    RoutineHandle _co_MoveCanSelectDelayer, _co_MoveCanEndDelayer;
    RefList<Collider> _colliders;
};

} // namespace gm
