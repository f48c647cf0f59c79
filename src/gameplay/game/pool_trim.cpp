/*
 * Works out which enemy and bomb lists the level being played can use, and removes the rest. Three
 * collectors add to one Needs: the player's car, the configured level, and what stands in the
 * scene. CleanPool then walks both enums and drops the list of each kind that was not collected;
 * lists of other families are left alone. After that a request for a dropped kind logs an error
 * and gives null, so a new way of calling up an enemy or a bomb needs its kind added to a
 * collector.
 */
#include "gameplay/game/pool.h"

#include "engine/scene/find.h"
#include "gameplay/cars/civils/car_civil.h"
#include "gameplay/cars/enemies/car_boss.h"
#include "gameplay/config/equipment_config.h"
#include "gameplay/config/levels_config.h"
#include "gameplay/config/wired_items.h"
#include "gameplay/debug/test_drive.h"
#include "gameplay/level/objects/object_move_to_destroy.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_levels.h"

#include <set>

namespace gm {
namespace {

// Sets, because several sources may name the same kind. A none that gets in does no harm, as
// CleanPool passes over that kind.
struct Needs {
    std::set<Pool::Bomb> Bombs;
    std::set<Pool::Enemy> Enemies;
};

void AddNeedsOfPlayer(Needs& needs) {
    auto* car = Progress::cars().GetCurrentCar();
    if (!car)
        return;
    if (const auto* bomb = Bombs_Config::Instance().GetBomb_ID(car->BombID))
        needs.Bombs.insert(bomb->type);
    // The cluster bomb keeps the list of frag_bomb8 as well, which the player's own choice of bomb
    // would not mention.
    if (needs.Bombs.contains(Pool::Bomb::cluster_bomb6))
        needs.Bombs.insert(Pool::Bomb::frag_bomb8);
    if (car->GetDroneByID(wired::kBomberDrone))
        needs.Bombs.insert(Pool::Bomb::Bomb_ForDroneBombastik);
}

void AddNeedsOfLevel(Needs& needs) {
    const Progress::Levels& saved = Progress::levels();
    const auto* level = LevelsConfig::Instance().GetLevelInfo(saved.LastLoad_Pack, saved.LastLoad_Level);
    if (!level)
        return;
    for (const LevelsConfig::Wave& wave : level->Waves) {
        for (const LevelsConfig::Wave::Enemy& enemy : wave.Enemies)
            needs.Enemies.insert(enemy.Type);
    }

    // Only the first stage is searched for a boss; a level without stages counts as having none.
    const auto* bossFight =
        level->Stages.empty() ? nullptr : level->Stages[0].GetMissionByType(Missions_Level::Type::BossKilled);
    if (!bossFight)
        return;
    needs.Enemies.insert(bossFight->BossType);
    // This boss needs the minions' list and the list of their bomb, neither of which has to appear
    // in the waves.
    if (bossFight->BossType == Pool::Enemy::Car_Enemy_Boss_02) {
        needs.Enemies.insert(Pool::Enemy::enemy_01_01_minion);
        needs.Bombs.insert(Pool::Bomb::Bomb_Minion_boss_1);
    }
}

void AddNeedsOfScenery(Needs& needs) {
    for (const auto& target : FindComponents<ObjectMoveToDestroy>())
        needs.Bombs.insert(target->BombTypeBoom);
    for (const auto& civil : FindComponents<Car_Civil>())
        needs.Enemies.insert(civil->CocoonTranformToEnemyType);
    // A test drive may call up any kind.
    if (FindComponent<TestDrive>()) {
        for (const Pool::Enemy kind : EnumValues<Pool::Enemy>())
            needs.Enemies.insert(kind);
        for (const Pool::Bomb kind : EnumValues<Pool::Bomb>())
            needs.Bombs.insert(kind);
    }
    // A breeder placed in the scene, not called up by a stage, still needs her brood.
    for (const auto& breeder : FindComponents<Car_Boss>()) {
        needs.Enemies.insert(breeder->generateEnemyType);
        if (breeder->generateEnemyType == Pool::Enemy::enemy_01_01_minion)
            needs.Bombs.insert(Pool::Bomb::Bomb_Minion_boss_1);
    }
}

} // namespace

void Pool::CleanPool() {
    Needs needs;
    AddNeedsOfPlayer(needs);
    AddNeedsOfLevel(needs);
    AddNeedsOfScenery(needs);

    for (const Bomb kind : EnumValues<Bomb>()) {
        // Skipping none also keeps Name from logging it.
        if (kind != Bomb::none && !needs.Bombs.contains(kind))
            RemoveList(Name(kind));
    }
    for (const Enemy kind : EnumValues<Enemy>()) {
        if (kind != Enemy::none && !needs.Enemies.contains(kind))
            RemoveList(Name(kind));
    }
}

void Pool::RemoveList(std::string_view name) {
    const int index = GetIndexByName(name);
    // A pool need not stock every kind, so a missing list passes without an error.
    if (index < 0)
        return;

    const ObjectsList& list = List[index];
    Ref<Node> parent = list.Parent;
    // A list with no parent of its own on record is traced through its first object.
    if (!parent && !list.List.empty() && list.List.front())
        parent = list.List.front()->Parent();
    // The objects go with their parent, so two lists must not share one.
    if (parent)
        parent->Destroy();
    List.erase(List.begin() + index);
}

} // namespace gm
