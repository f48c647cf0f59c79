#pragma once

#include "engine/core/event.h"
#include "gameplay/config/levels_config.h"

namespace gm {

class Car;
class Car_Enemy;
class Car_Player;
class SpawnEnemyPoint;

// Brings the level's enemies into play, and keeps the registry of those alive.
class EnemyGenerator : public Component {
public:
    // The kill mission's target for as long as a finite generation runs.
    static constexpr float kOpenKillTarget = 999;

    bool GenerateEnemy = true;      // while it is off the waves spawn nothing
    bool StopALLgeneration = false; // never cleared
    Action<> onInitedEnemies;       // the scene's own enemies have been registered

    // Registers the scene's enemies and starts the waves, which wait for play.
    void Init(Ref<Car_Player> player, Action<Car&> enemyDead);
    // Makes the registry anew from the scene's active enemies.
    void ReScanEnemies();
    void AddEnemiesToListAndInit(const RefList<Car_Enemy>& enemies);
    // Active and registered. Null when the pool has no such car.
    Ref<Node> CreateEnemyByType(Pool::Enemy type, Vec3 position, Quat rotation);
    // The death action of every registered car.
    void EnemyDeath(Car& car);
    // Takes a car out of the registry without a death; false when it was not there.
    bool Deregister(const Car& car);
    // Kills the enemies that are left, and stops generation.
    void SetEndGame();

    RefList<Car_Enemy>& GetAllEnemies() { return _allEnemies; }
    RefList<Car_Enemy> GetAllEnemiesOnlyMinions() const;
    int GetEnemyCount() const { return static_cast<int>(_allEnemies.size()); }
    int GetCountEnemiesWithoutMinions() const;
    Ref<Car_Enemy> GetBoss() const { return _car_EnemyBoss; }
    Ref<Car_Enemy> GetEnemyWithCardKey() const;
    bool GetGenerationInfinitely() const { return _generationInfinitely; }
    // `instanceID` is that of the car's node.
    bool TryGetCarEnemyByInstanceID(int instanceID, Ref<Car>& car) const;
    Ref<Car_Enemy> GetCarEnemyByInstanceID(int instanceID) const;

    void SetDecelerating(bool on, float deltaSpeed);
    void DoDecelerationByPerc(float percent);

    // The entry that a draw of `a`, from 0 to the sum of the weights - 1, chooses. Null when there is none.
    static const LevelsConfig::Wave::Enemy* ChooseEnemy(const LevelsConfig::Wave& wave, int a);

private:
    void Register(Car_Enemy& car);
    Ref<Car_Enemy> TakeHunter(Pool::Enemy type) const;

    // enemy_generator_waves.cpp
    Routine RunWaves();
    Routine WaitForWave(int seconds, bool endsWhenAllAreDead);
    Routine RunWave(const LevelsConfig::Wave* wave, bool& hasStopped);
    void EndWave();
    void SpawnBoss();
    void Gnr(const LevelsConfig::Wave& wave);
    void BringIn(Car_Enemy& car, int gateRule);
    void SetToNearestPoint(Car_Enemy& car) const;
    void SetToCurrentPoint(Car_Enemy& car, int pointIndex) const;
    SpawnEnemyPoint& RandomGate() const;
    void CloseGates() const;

    std::vector<LevelsConfig::Wave> _wavesInfo;
    int _wavesCounter = 0;
    int _gnrEnemyCounter = 0;
    int _maxEnemyOnLevel = 0;
    bool _generationInfinitely = false;
    RefList<SpawnEnemyPoint> _gnrPoints;
    RefList<Car_Enemy> _allEnemies;
    Ref<Car_Player> _player;
    Ref<Car_Enemy> _car_EnemyBoss;
    Action<Car&> EnemyDeadAction;
};

} // namespace gm
