/*
 * Finds an enemy's data by its id or by its pool type. Both searches take the first match, and a
 * miss is logged.
 */
#include "gameplay/config/enemies_config.h"

#include "engine/core/log.h"
#include "gameplay/config/lookup.h"

namespace gm {

const EnemiesConfig::EnemyData* EnemiesConfig::GetEnemyByID(int id) const {
    const EnemyData* found = FindFirst(enemiesData, &EnemyData::id, id);
    if (!found)
        Log::Error("EnemiesConfig wrong ID {}", id);
    return found;
}

// If two entries shared a type, the earlier one in enemiesData would hide the later.
const EnemiesConfig::EnemyData* EnemiesConfig::GetEnemyByType(Pool::Enemy enemyType) const {
    const EnemyData* found = FindFirst(enemiesData, &EnemyData::type, enemyType);
    if (!found)
        Log::Error("EnemiesConfig wrong EnemyType {}", EnumName(enemyType));
    return found;
}

} // namespace gm
