/*
 * Finds a road block by its ID, giving null on a miss.
 */
#include "gameplay/config/block_levels.h"

#include "gameplay/config/lookup.h"

namespace gm {

const BlockLevels::BlockLevel* BlockLevels::GetBlockLevelByID(int id) const {
    return FindFirst(LevelsBlockers, &BlockLevel::ID, id);
}

} // namespace gm
