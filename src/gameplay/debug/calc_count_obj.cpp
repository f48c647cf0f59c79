/*
 * Checks that the active scene can satisfy its mission. CalcCountObjAndCheckValid drives the pass:
 * it reads pack and level from the scene's name, counts the objects by component type, compares
 * the count that matters with the mission's target, then inspects each enemy's tag and collider.
 * The steps share their results through members, so the counting must come before both checks.
 * Problems found by the checks go through Report into listErrors and the log.
 */
#include "gameplay/debug/calc_count_obj.h"

#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "gameplay/cars/civils/car_civil.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/level/objects/collectible_object.h"
#include "gameplay/level/objects/destruct_object.h"
#include "gameplay/level/objects/object_move_to_destroy.h"
#include "gameplay/level/spawn_enemy_point.h"
#include "gameplay/weapons/traps/damage_traps.h"
#include "gameplay/weapons/traps/force_traps.h"
#include "gameplay/weapons/traps/geysers.h"
#include "gameplay/weapons/traps/trap_building_destroyer.h"
#include "gameplay/weapons/traps/trap_press.h"
#include "gameplay/weapons/traps/trap_teeths.h"

#include <algorithm>

namespace gm {
namespace {

using Kind = Missions_Level::Type;

template <class T>
int CountActive() {
    return static_cast<int>(FindComponents<T>().size());
}

// Counts just the objects flagged MissionON, where CountActive takes every one found.
template <class T>
int CountForMission() {
    const RefList<T> all = FindComponents<T>();
    return static_cast<int>(std::ranges::count_if(all, [](const Ref<T>& it) { return it->MissionON; }));
}

// Targets are fractional in the configuration; the messages print them as the configuration has them.
std::string Shortage(std::string_view what, int count, float target) {
    return fmt::format("Current {} on scene: {} < mission count {}", what, count, target);
}

} // namespace

// Removes its own node as soon as it starts, so the checker takes no part in the running level.
void CalcCountObj::OnStart() {
    node().Destroy();
}

// Expects a scene name that starts with pack and level: "2_11" gives pack 2, level 11, and parts
// after the second are ignored. If either is not a number it returns null and leaves _pack and
// _level at their former values.
const LevelsConfig::LevelClass* CalcCountObj::GetCurrentLevelInfo() {
    _sceneName = Scenes::ActiveName();
    // The parts are views of text, so they are split from the member and not from a temporary that
    // would be gone before parsing.
    const std::vector<std::string_view> parts = Split(_sceneName, '_');
    const std::optional<int> pack = parts.size() >= 2 ? ParseInt(parts[0]) : std::nullopt;
    const std::optional<int> level = parts.size() >= 2 ? ParseInt(parts[1]) : std::nullopt;
    if (!pack || !level)
        return nullptr;
    _pack = *pack;
    _level = *level;
    return LevelsConfig::Instance().GetLevelInfo(_pack, _level);
}

void CalcCountObj::CalcCountObjAndCheckValid() {
    listErrors.clear();
    levelInfo = GetCurrentLevelInfo();
    // A missing level is logged but not added to listErrors. Counting and the enemy checks still
    // run, as they need no level record.
    if (!levelInfo)
        Log::Error("fail load pack level");
    CountObjects();
    if (levelInfo && currentMission)
        CompareWithMission();
    // Walks the car_Enemies list that CountObjects has just filled.
    CheckEnemies();
}

void CalcCountObj::CountObjects() {
    car_Enemies = FindComponents<Car_Enemy>();
    enemiesCount = static_cast<int>(car_Enemies.size());
    trap_SawsCount = CountActive<Trap_Saw>();
    trap_PressesCount = CountActive<Trap_Press>();
    trap_SpikesCount = CountActive<Trap_Spike>();
    trap_GeysersCount = CountActive<Trap_Geyser>();
    trap_TeethsCount = CountActive<Trap_Teeths>();
    trap_DropDownsCount = CountActive<Trap_DropDown>();
    trap_TrampolinesCount = CountActive<Trap_Trampoline>();
    trap_BuildingDestroyersCount = CountActive<Trap_BuildingDestroyer>();
    desctObjsCount = CountActive<DestructObject>();
    desctObjsCountMissionON = CountForMission<DestructObject>();
    objectMoveToDestroysCount = CountActive<ObjectMoveToDestroy>();
    objectMoveToDestroysCountMissionON = CountForMission<ObjectMoveToDestroy>();
    civilsCount = CountActive<Car_Civil>();
    spawnEnemyPointCount = CountActive<SpawnEnemyPoint>();
    // Pickups come in several types, so the rubies are filtered out of the full list.
    const RefList<CollectibleObject> pickups = FindComponents<CollectibleObject>();
    rubyCount = static_cast<int>(std::ranges::count_if(
        pickups, [](const Ref<CollectibleObject>& it) { return it->TypeObj == CollectibleObject::Type::Ruby; }));
}

void CalcCountObj::CompareWithMission() {
    const float target = currentMission->TargetCount;
    // A count equal to the target is enough. The comparison is made in floats so that a fractional
    // target keeps its fraction: 2 objects fall short of 2.5, while 3 do not.
    const auto isShort = [target](int count) { return target > static_cast<float>(count); };
    switch (currentMission->MissionType) {
    case Kind::Ruby:
        if (isShort(rubyCount))
            Report(Shortage("rubies", rubyCount, target));
        break;
    case Kind::EmemyKilled:
        // A single spawn point silences this message, since the enemies placed in the scene are
        // then not the only source. That is why the count printed below is a fixed 0.
        if (isShort(enemiesCount) && spawnEnemyPointCount == 0)
            Report(Shortage("enemies", enemiesCount, target) + fmt::format(" SpawnPoint count: {}", 0));
        break;
    case Kind::ObjMoveDestroy:
        // Only flagged objects count here: with 10 in the scene, 4 of them flagged, a target of 5
        // is reported as short. DestructObject below works the same way.
        if (isShort(objectMoveToDestroysCountMissionON))
            Report(Shortage("ObjMoveToDestroys with MissionOn = true", objectMoveToDestroysCountMissionON, target));
        break;
    case Kind::DestructObject:
        if (isShort(desctObjsCountMissionON))
            Report(Shortage("destructObjects with MissionOn = true", desctObjsCountMissionON, target));
        break;
    case Kind::CivilKilled:
        if (isShort(civilsCount))
            Report(Shortage("civils", civilsCount, target));
        break;
    // Other mission kinds have no count to compare and pass without a message.
    default: break;
    }
}

void CalcCountObj::CheckEnemies() {
    for (const Ref<Car_Enemy>& enemy : car_Enemies) {
        const Node& car = enemy->node();
        if (!car.HasTag(enemyTag))
            Report(fmt::format("{} - tag is not {}", car.Name(), enemyTag));
        // The collider tests form a chain that stops at the first failure, and a null collider
        // must be ruled out before the others. With the separate tag test, one enemy gives at most
        // two messages.
        const Ref<Collider> collider = car.Get<Collider>();
        if (!collider)
            Report(fmt::format("{} - dont have collider ", car.Name()));
        else if (!collider->IsEnabled())
            Report(fmt::format("{} - collider is disabled!", car.Name()));
        else if (collider->IsTrigger())
            Report(fmt::format("{} - collider isTrigger == true !", car.Name()));
    }
}

// The list keeps the bare message, while the log line also names the scene. _sceneName must
// therefore be set first, which GetCurrentLevelInfo does even when it returns null.
void CalcCountObj::Report(const std::string& message) {
    listErrors.push_back(message);
    Log::Error("Scene [ {} ] {}", _sceneName, message);
}

} // namespace gm
