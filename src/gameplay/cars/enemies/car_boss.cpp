#include "gameplay/cars/enemies/car_boss.h"

#include "engine/physics/rigid_body.h"
#include "gameplay/level/enemy_generator.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/missions_level.h"

namespace gm {

void BossCar::DeathFunctional() {
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (!IsDeath && level && level->Missions)
        level->Missions->AddMissionCounter(Missions_Level::Type::BossKilled, 1);
    Car_Enemy::DeathFunctional();
}

void Car_Boss::OnEnable() {
    BossCar::OnEnable();
    StopAllRoutines(); // its target comes from whoever registers it
    StartRoutine(GenerateEnemies());
}

Routine Car_Boss::GenerateEnemies() {
    while (true) {
        co_await Until([this] { return !IsDeath && Level_Controller::IsGamePlay; });
        co_await Seconds(timeToGenerateEnemy);
        // Whether she lives is asked only before the wait: a group she was already sending for comes out in full,
        // even when she dies meanwhile, as long as her wreck is still there.
        for (int left = Random().Range(minEnemyPerSpawn, maxEnemyPerSpawn + 1); left > 0; --left) {
            SpawnEnemy();
            co_await Seconds(timeToGenerateEnemyPerSpawn);
        }
    }
}

Ref<Car_Enemy> Car_Boss::SpawnEnemy() {
    // Play may already be over: the kill that ends a boss stage comes before the brood, and the brood still comes.
    // A boss taken out of play by the sweep at the end of a level breeds nothing, for the sweep is walking the very
    // list a new enemy would join.
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (!level || !IsActive)
        return nullptr;
    const Ref<Node> pooled = Pool::GetEnemy(generateEnemyType);
    if (!pooled)
        return nullptr;

    pooled->SetPose(pointGenerateEnemy->Position(), pointGenerateEnemy->Rotation());
    pooled->SetActive(true);
    const Ref<Car_Enemy> enemy = pooled->Get<Car_Enemy>();
    level->Enemy_Generator->AddEnemiesToListAndInit({enemy});
    OnSpawn.Fire();
    return enemy;
}

void Car_Boss::DeathFunctional() {
    const bool wasAlive = !IsDeath;
    BossCar::DeathFunctional();
    if (wasAlive && node().IsActive())
        StartRoutine(ThrowLastGroup());
}

Routine Car_Boss::ThrowLastGroup() {
    for (int i = 0; i < countEnemiesSpawnAfterDeadBoss; ++i) {
        if (const Ref<Car_Enemy> enemy = SpawnEnemy()) {
            const float pitch = Random().Range(-MinAngleX, -MaxAngleX);
            enemy->node().SetEuler({pitch, Random().Range(0.f, 360.f), 0});
            enemy->Body_RB->Stop();
            enemy->Body_RB->AddForce(enemy->node().Forward() * ExplosionEnemiesForce, ForceMode::Impulse);
        }
        co_await Seconds(timeToGenerateEnemyPerSpawn_AfterDeadBoss);
    }
}

} // namespace gm
