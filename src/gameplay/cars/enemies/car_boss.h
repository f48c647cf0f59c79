#pragma once

#include "gameplay/cars/enemies/car_enemy.h"

namespace gm {

// What all bosses share: their death counts for the level's mission.
class BossCar : public Car_Enemy {
public:
    void DeathFunctional() override;
};

// The boss that breeds: it sends out groups of enemies while it lives, and throws out a last one as it dies.
class Car_Boss : public BossCar {
public:
    Pool::Enemy generateEnemyType = Pool::Enemy::none;
    Ref<Node> pointGenerateEnemy;
    Event<> OnSpawn;

    float timeToGenerateEnemy = 3;             // seconds between groups
    float timeToGenerateEnemyPerSpawn = 0.25f; // and within one
    int minEnemyPerSpawn = 1;
    int maxEnemyPerSpawn = 3; // included

    // The last group
    int countEnemiesSpawnAfterDeadBoss = 5;
    float timeToGenerateEnemyPerSpawn_AfterDeadBoss = 0.01f;
    float MinAngleX = 10; // degrees upward
    float MaxAngleX = 30;
    float ExplosionEnemiesForce = 30; // an impulse

    // Null when the pool has none, and once the boss is out of play.
    Ref<Car_Enemy> SpawnEnemy();
    void DeathFunctional() override;

private:
    void OnEnable() override;
    Routine GenerateEnemies();
    Routine ThrowLastGroup();
};

// The boss with no trick of its own: it drives, eats and shoots like any enemy.
class Car_Boss_3 : public BossCar {};

} // namespace gm
