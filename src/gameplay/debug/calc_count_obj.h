#pragma once

#include "engine/scene/node.h"
#include "engine/scene/scene_singleton.h"
#include "gameplay/config/levels_config.h"

#include <string>
#include <vector>

namespace gm {

class Car_Enemy;
class Light;

// Counts what a level scene holds and checks it against one of the level's missions and the enemy cars' set-up, saying
// in the log what is wrong. The lab runs it on every stage; in a running game it removes itself at once.
class CalcCountObj : public SceneSingleton<CalcCountObj> {
public:
    using Mission = LevelsConfig::Mission;

    RefList<Light> dirLights; // not used by the checks
    RefList<Car_Enemy> car_Enemies;
    const LevelsConfig::LevelClass* levelInfo = nullptr;
    const Mission* currentMission = nullptr; // the mission to check against

    int desctObjsCount = 0, desctObjsCountMissionON = 0;
    int objectMoveToDestroysCount = 0, objectMoveToDestroysCountMissionON = 0;
    int enemiesCount = 0, civilsCount = 0, spawnEnemyPointCount = 0, rubyCount = 0;
    std::string enemyTag = "Enemy";
    int trap_SawsCount = 0, trap_PressesCount = 0, trap_SpikesCount = 0, trap_GeysersCount = 0, trap_TeethsCount = 0,
        trap_DropDownsCount = 0, trap_TrampolinesCount = 0, trap_BuildingDestroyersCount = 0;

    std::vector<std::string> listErrors; // of the last check

    // From the active scene's name, "pack_level"; null for any other name.
    const LevelsConfig::LevelClass* GetCurrentLevelInfo();
    void CalcCountObjAndCheckValid();

private:
    void OnStart() override;
    void CountObjects();
    void CompareWithMission();
    void CheckEnemies();
    void Report(const std::string& message);

    std::string _sceneName;
    int _pack = 0, _level = 0;
};

} // namespace gm
