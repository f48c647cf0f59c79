#pragma once

#include "gameplay/cars/enemies/car_boss.h"

namespace gm {

class CarBoss_TurboBite;

// The boss that dashes: with the player straight ahead and in plain sight it bares giant jaws and charges, unable to
// steer, for one heavy bite.
class Car_Boss_2 : public BossCar {
public:
    Ref<CarBoss_TurboBite> turboBiteSystem;
    float minDistToTurboBite = 5;
    float maxDistToTurboBite = 15;
    float minAngleToTurboBite = 10; // degrees off the nose
    float dmgTurboBite = 20;
    float timeReloadTurboBite = 7; // before the first dash too
    float timeDurationTurboBite = 2.5f;
    float turboMaxSpeedAcceleration = 50;
    float turboMaxSpeed = 500; // squared

    bool IsDashing() const { return !_isStopedTurboBite; }
    void EatCarAction(Car& car) override;
    void DeathFunctional() override;
    void SetEndGame() override;

private:
    void OnEnable() override;
    Routine DashAgainAndAgain();
    Routine Dash();
    bool HasClearRun() const;
    void PushDash();
    void EndDash();
    void GiveUp();

    bool _isStopedTurboBite = true;
    RoutineHandle _dalayer_Cor;
};

} // namespace gm
