// The waves: when enemies come, which, and through which gate.

#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/level/enemy_generator.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/spawn_enemy_point.h"

namespace gm {
namespace {

// A wave's PointIndex serves as the gate rule: -1 is the nearest gate, a positive number names a
// gate, and whatever is left, 0 included, falls to a random one.
constexpr int kNearestGate = -1;
constexpr int kAnyGate = 0;
constexpr float kSecondsBetweenTriesWhenFull = 1;

} // namespace

// Running out of waves does not end this routine, because EndWave keeps the counter on the last
// one and it is played again. It ends when the player is dead or gone after a wait, or when
// RunWave reports a stop. It needs at least one entry in _wavesInfo.
Routine EnemyGenerator::RunWaves() {
    while (!Level_Controller::IsGamePlay)
        co_await NextFrame();
    // The gates are looked up before the boss is spawned, since BringIn picks from this list.
    _gnrPoints = FindComponents<SpawnEnemyPoint>();
    SpawnBoss();

    bool hasAWaveBegun = false;
    while (true) {
        // This reference, and the pointer made from it for RunWave, are held across waits, so
        // _wavesInfo must not be rebuilt while the routine runs.
        const LevelsConfig::Wave& wave = _wavesInfo[_wavesCounter];
        const int64_t firstFrame = Time::FrameCount();
        // Until a wave has begun the delay is served in full, even with nobody alive; otherwise a
        // level that starts without enemies would skip it.
        co_await WaitForWave(wave.SecToStartWave, hasAWaveBegun);
        if (!_player || _player->IsDeath)
            co_return;
        // While generation is off the counter stays where it is, so the same wave has its delay
        // counted again.
        if (GenerateEnemy) {
            hasAWaveBegun = true;
            bool hasStopped = false;
            co_await RunWave(&wave, hasStopped);
            if (hasStopped)
                co_return;
            EndWave();
        }
        if (Time::FrameCount() == firstFrame)
            co_await NextFrame(); // an empty wave must not hang the game
    }
}

// The delay is counted in one physics step for each frame, so it runs a fifth faster than the clock.
Routine EnemyGenerator::WaitForWave(int seconds, bool endsWhenAllAreDead) {
    // With 0 seconds the loop body is not entered and no frame passes.
    for (auto left = static_cast<float>(seconds); left > 0; left -= Time::PhysicsStep()) {
        if (endsWhenAllAreDead && _allEnemies.empty())
            left = 0;
        co_await NextFrame();
    }
}

// A stop is noticed only when the next enemy is due, so a wave that has spawned its last still ends as a wave.
Routine EnemyGenerator::RunWave(const LevelsConfig::Wave* wave, bool& hasStopped) {
    // Tries are counted, not cars: one for which the pool has no car still uses up a place in the
    // wave.
    for (int left = wave->EnemyCount; left > 0; --left) {
        co_await Seconds(wave->SecToNextCar_inWave);
        // A registered boss takes up room here too. The stop flag is part of the condition because
        // a full level might otherwise keep the routine from noticing it.
        while (GetEnemyCount() >= _maxEnemyOnLevel && !StopALLgeneration)
            co_await Seconds(kSecondsBetweenTriesWhenFull);
        if (StopALLgeneration) {
            Log::Info("!!! Enemy Generator!  StopALLgeneration  !!!!");
            CloseGates();
            hasStopped = true;
            co_return;
        }
        Gnr(*wave);
        ++_gnrEnemyCounter;
    }
}

void EnemyGenerator::EndWave() {
    // With three waves the counter goes 0, 1, 2 and then stays at 2.
    const bool wasLast = _wavesCounter + 1 >= std::ssize(_wavesInfo);
    if (!wasLast)
        ++_wavesCounter;
    Log::Info("!!! Enemy Generator!  End Wave _gnrEnemyCounter {}", _gnrEnemyCounter);
    CloseGates();
    if (wasLast)
        Log::Info("!!! Enemy Generator! Last Wave ReInit!  _wavesCounter = {}", _wavesCounter);
}

void EnemyGenerator::SpawnBoss() {
    const LevelsConfig::Mission& mission = Level_Controller::Instance()->StageInfo().GetMission(0);
    if (mission.MissionType != Missions_Level::Type::BossKilled)
        return;
    _car_EnemyBoss = TakeHunter(mission.BossType);
    if (!_car_EnemyBoss)
        return;
    BringIn(*_car_EnemyBoss, kAnyGate);
    _car_EnemyBoss->Init(Bind(this, &EnemyGenerator::EnemyDeath));
}

const LevelsConfig::Wave::Enemy* EnemyGenerator::ChooseEnemy(const LevelsConfig::Wave& wave, int a) {
    int total = 0;
    for (const LevelsConfig::Wave::Enemy& enemy : wave.Enemies) {
        total += enemy.Percent;
        if (total >= a)
            return &enemy;
    }
    return nullptr;
}

void EnemyGenerator::Gnr(const LevelsConfig::Wave& wave) {
    if (wave.Enemies.empty())
        return;
    // The weights need not add up to 100: 2 and 3 give a sum of 5 and draws from 0 to 4.
    int sum = 0;
    for (const LevelsConfig::Wave::Enemy& enemy : wave.Enemies)
        sum += enemy.Percent;
    if (sum <= 0) {
        Log::Error("wave {} spawns nothing: its enemies' weights add up to {}", _wavesCounter, sum);
        return;
    }

    // The running total ends at the sum, which is above the highest draw, so ChooseEnemy finds an
    // entry and its result can be dereferenced.
    const LevelsConfig::Wave::Enemy& chosen = *ChooseEnemy(wave, Random().Range(0, sum));
    if (const Ref<Car_Enemy> car = TakeHunter(chosen.Type)) {
        BringIn(*car, wave.PointIndex);
        car->Init(Bind(this, &EnemyGenerator::EnemyDeath), chosen.IsHaveGun);
    }
}

// Registering comes last and is what makes the car count towards the limit that RunWave checks.
// The player must exist, as its node becomes the car's target.
void EnemyGenerator::BringIn(Car_Enemy& car, int gateRule) {
    if (_gnrPoints.empty()) {
        Log::Error("EnemyGenerator _gnrPoints = 0! Need ADD points on level!");
        car.node().SetPosition(node().Position());
        car.node().SetActive(true);
    } else if (gateRule == kNearestGate) {
        SetToNearestPoint(car);
    } else if (gateRule > kAnyGate) {
        SetToCurrentPoint(car, gateRule);
    } else {
        RandomGate().StartSpawn(car.node());
    }
    car.TargetToMove = _player->node();
    Register(car);
}

// The first of the nearest gates to the player.
void EnemyGenerator::SetToNearestPoint(Car_Enemy& car) const {
    const auto distanceToPlayer = [this](const Ref<SpawnEnemyPoint>& gate) {
        return Distance(gate->node().Position(), _player->node().Position());
    };
    (*std::ranges::min_element(_gnrPoints, {}, distanceToPlayer))->StartSpawn(car.node());
}

// The first gate of that number, or any gate when the level has none of it.
void EnemyGenerator::SetToCurrentPoint(Car_Enemy& car, int pointIndex) const {
    for (const Ref<SpawnEnemyPoint>& gate : _gnrPoints) {
        if (gate->PointIndex == pointIndex)
            return gate->StartSpawn(car.node());
    }
    RandomGate().StartSpawn(car.node());
}

// The list must not be empty; BringIn sees to that before it turns to a gate. The upper bound of
// the draw is excluded, so the size itself is not an index that can come up.
SpawnEnemyPoint& EnemyGenerator::RandomGate() const {
    return *_gnrPoints[Random().Range(0, static_cast<int>(_gnrPoints.size()))];
}

void EnemyGenerator::CloseGates() const {
    for (const Ref<SpawnEnemyPoint>& gate : _gnrPoints)
        gate->EndSpawn();
}

} // namespace gm
