#pragma once

#include <string>
#include <vector>

#include "engine/core/record.h"
#include "gameplay/game/pool.h"

namespace gm {

// What is shown about each kind of enemy.
struct EnemiesConfig {
    struct EnemyData {
        std::string name;
        std::string description;
        Pool::Enemy type = Pool::Enemy::none;
        std::string ico;
        int id = 0;
        std::string pathToPrefab; // the model the library shows

        GM_MEMBERS(name, description, type, ico, id, pathToPrefab);
    };

    std::vector<EnemyData> enemiesData;

    GM_MEMBERS(enemiesData);

    static EnemiesConfig& Instance();

    // These log an error and give null on a miss.
    const EnemyData* GetEnemyByID(int id) const;
    const EnemyData* GetEnemyByType(Pool::Enemy enemyType) const;

    // Removes by position in the list.
    void RemoveEnemyById(int id);

private:
    static constexpr const char* ISNSettingsAssetName = "Enemies_Config";
};

} // namespace gm
