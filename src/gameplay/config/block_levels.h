/*
 * Describes the map's road blocks and what repairing them costs, as data read from one
 * configuration file. A block is found by its ID rather than by its place in the list.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/record.h"

namespace gm {

// The road blocks of the map.
struct BlockLevels {
    struct BlockLevel {
        struct ResourceToUnlock {
            GM_NESTED_ENUM(ResourceTypeToUnlock, Alloy, Chems, Electronics, Energycell, Ruby);

            ResourceTypeToUnlock ResourceType = ResourceTypeToUnlock::Alloy;
            int Count = 0;

            GM_MEMBERS(ResourceType, Count);
        };

        int ID = 0;
        std::string Description;
        std::vector<ResourceToUnlock> ResourceToUnlocks; // the repair costs all of them

        GM_MEMBERS(ID, Description, ResourceToUnlocks);
    };

    std::vector<BlockLevel> LevelsBlockers;

    GM_MEMBERS(LevelsBlockers);

    static BlockLevels& Instance();

    // The result points into LevelsBlockers, so adding or removing blocks can leave it dangling.
    const BlockLevel* GetBlockLevelByID(int id) const;

private:
    static constexpr const char* ISNSettingsAssetName = "BlockLevels_Config";
};

} // namespace gm
