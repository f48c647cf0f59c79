// The registry of live enemies.

#include "gameplay/level/enemy_generator.h"

#include "gameplay/cars/car_lists.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/hud/hud_controller.h"
#include "gameplay/hud/hud_missions.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/save/progress_game.h"

namespace gm {
namespace {

constexpr float kAnyDistance = 99999;

bool IsMinion(const Ref<Car_Enemy>& car) {
    return car && car->CurrentActorType == ActorType::Minion;
}

// The level's limit of live enemies, lowered by the stage's own cap: the early stages of a level meet fewer cars at
// once. A cap of 0 or less leaves the level's limit.
int LiveEnemyLimit(int levelLimit, int stageCap) {
    // A level limit of 12 with a stage cap of 5 gives 5; a cap of 20 or of 0 gives 12.
    return stageCap > 0 ? std::min(levelLimit, stageCap) : levelLimit;
}

} // namespace

// The player and the death callback are stored before the scan, because the scan aims each car at
// the player, and a death reported from then on needs the callback.
void EnemyGenerator::Init(Ref<Car_Player> player, Action<Car&> enemyDead) {
    _player = player;
    EnemyDeadAction = std::move(enemyDead);
    ReScanEnemies();
    if (onInitedEnemies)
        onInitedEnemies();

    Level_Controller& level = *Level_Controller::Instance();
    _wavesInfo = level.LevelInfo->Waves;
    _wavesCounter = 0;
    _generationInfinitely = level.StageInfo().GenerationInfinitely;
    _maxEnemyOnLevel = LiveEnemyLimit(level.LevelInfo->MaxEnemyOnLevel, level.StageInfo().MaxEnemyOnStage);

    Missions_Level::Mission* kills = level.Missions->GetMission(Missions_Level::Type::EmemyKilled);
    // Stages that generate without end keep the mission's own target count; the others get the
    // open one.
    if (kills && !_generationInfinitely) {
        kills->TargetCount = kOpenKillTarget;
        Level_Controller::PlayPanel()->Missions->ShowedMission_OnStopAllGNR(false);
    }
    // Waves wait for the cocoon tutorial: until its cinematic is marked complete, Init starts
    // none.
    if (!_wavesInfo.empty() && Progress::game().Tutorial_Cocoon_Cinematic_Compleate)
        StartRoutine(RunWaves());
}

// Rebuilds the registry from the cars found in the scene, so entries from before are dropped.
void EnemyGenerator::ReScanEnemies() {
    _allEnemies.clear();
    RefList<Car_Enemy> found = FindComponents<Car_Enemy>();
    std::erase_if(found, [](const Ref<Car_Enemy>& car) { return car->IsDeath; }); // wrecks stay active for a while
    AddEnemiesToListAndInit(found);
}

void EnemyGenerator::AddEnemiesToListAndInit(const RefList<Car_Enemy>& enemies) {
    for (const Ref<Car_Enemy>& car : enemies) {
        // The target is set ahead of Init. Without a player it is null.
        car->TargetToMove = _player ? Ref<Node>(_player->node()) : nullptr;
        car->Init(Bind(this, &EnemyGenerator::EnemyDeath));
        Register(*car);
    }
}

// A car from the pool that pursues its target however far off that is. It is still switched off.
Ref<Car_Enemy> EnemyGenerator::TakeHunter(Pool::Enemy type) const {
    const Ref<Node> node = Pool::GetEnemy(type);
    const Ref<Car_Enemy> car = node ? node->Get<Car_Enemy>() : nullptr;
    // The result is null when the pool gives no node or the node has no Car_Enemy; callers must
    // test it.
    if (car)
        car->ActiveRadiusToTarget = kAnyDistance;
    return car;
}

Ref<Node> EnemyGenerator::CreateEnemyByType(Pool::Enemy type, Vec3 position, Quat rotation) {
    const Ref<Car_Enemy> car = TakeHunter(type);
    if (!car)
        return nullptr;
    // The pose is set while the car is still off, so it does not appear for a moment where it was
    // last used. Registering comes last, and a failed take returns before touching the registry.
    car->node().SetPose(position, rotation);
    car->node().SetActive(true);
    car->Init(Bind(this, &EnemyGenerator::EnemyDeath));
    Register(*car);
    return car->node();
}

void EnemyGenerator::Register(Car_Enemy& car) {
    Deregister(car); // the pool may hand out a car that was switched off without dying
    _allEnemies.emplace_back(car);
}

// Also sweeps out null entries, but they do not affect the result, which tells only whether this
// very car was listed. From null, A, B, removing B leaves A and gives true; removing B again gives
// false.
bool EnemyGenerator::Deregister(const Car& car) {
    std::erase(_allEnemies, Ref<Car_Enemy>());
    return std::erase_if(_allEnemies, [&](const Ref<Car_Enemy>& entry) { return entry.Get() == &car; }) > 0;
}

void EnemyGenerator::EnemyDeath(Car& car) {
    Log::Info("EnemyDeath {}", car.node().Name());
    // The car leaves the registry before the mission and the callback hear of it, so both see the
    // list without it. Minions do not count towards the kill mission, yet the callback still runs
    // for them.
    Deregister(car);
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (car.CurrentActorType != ActorType::Minion && level && level->Missions)
        level->Missions->AddMissionCounter(Missions_Level::Type::EmemyKilled, 1);
    if (EnemyDeadAction)
        EnemyDeadAction(car);
}

// Kills the active cars one by one. Null and inactive entries are stepped over and stay listed.
void EnemyGenerator::SetEndGame() {
    for (size_t index = 0; index < _allEnemies.size();) {
        // A copy of the entry, not a reference, since the death below erases from the list.
        const Ref<Car_Enemy> car = _allEnemies[index];
        if (!car || !car->node().IsActive()) {
            ++index;
            continue;
        }
        const size_t before = _allEnemies.size();
        car->IsDeath = false;
        car->SetEndGame();
        car->DeathFunctional();
        // Each death must shorten the list, or starting again from index 0 would meet the same car
        // for ever. If three entries become one because a death took another car along, the scan
        // simply restarts on the one left.
        if (_allEnemies.size() >= before) {
            Log::Error("Error. Infinity cycle");
            break;
        }
        index = 0; // one death may take others with it
    }
    StopALLgeneration = true;
}

RefList<Car_Enemy> EnemyGenerator::GetAllEnemiesOnlyMinions() const {
    RefList<Car_Enemy> minions;
    std::ranges::copy_if(_allEnemies, std::back_inserter(minions), IsMinion);
    return minions;
}

int EnemyGenerator::GetCountEnemiesWithoutMinions() const {
    // Null entries are neither minions nor counted: four entries with one null and one minion give
    // 2.
    const auto counts = [](const Ref<Car_Enemy>& car) { return car && !IsMinion(car); };
    return static_cast<int>(std::ranges::count_if(_allEnemies, counts));
}

// Gives the first carrier in order of registration, not the nearest, and null when there is none.
Ref<Car_Enemy> EnemyGenerator::GetEnemyWithCardKey() const {
    for (const Ref<Car_Enemy>& car : _allEnemies) {
        if (car && car->Drop_CardKey_AfterDead)
            return car;
    }
    return nullptr;
}

bool EnemyGenerator::TryGetCarEnemyByInstanceID(int instanceID, Ref<Car>& car) const {
    // The caller's car is overwritten either way, so it is null after a failed search.
    car = FindCarByNodeId(_allEnemies, instanceID);
    return bool(car);
}

Ref<Car_Enemy> EnemyGenerator::GetCarEnemyByInstanceID(int instanceID) const {
    return FindCarByNodeId(_allEnemies, instanceID).As<Car_Enemy>();
}

void EnemyGenerator::SetDecelerating(bool on, float deltaSpeed) {
    SetCarsDecelerating(_allEnemies, on, deltaSpeed);
}

void EnemyGenerator::DoDecelerationByPerc(float percent) {
    for (const Ref<Car_Enemy>& car : _allEnemies) {
        // Nulls are swept out only when Deregister runs, so entries may be null in between.
        if (car)
            car->DoDecelerationByPerc(percent);
    }
}

} // namespace gm
