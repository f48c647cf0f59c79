#pragma once

#include <string>
#include <vector>

#include "engine/core/record.h"

namespace gm {

// The parts of the rocket that lie about the levels.
struct RocketPartsConfig {
    struct Part {
        int ID = 0;
        std::string PathPart;
        std::string Ico;

        GM_MEMBERS(ID, PathPart, Ico);
    };

    std::vector<Part> Parts;

    GM_MEMBERS(Parts);

    static RocketPartsConfig& instance();

    // Logs an error and gives null on a miss.
    const Part* GetPart(int id) const;

private:
    static constexpr const char* ISNSettingsAssetName = "RocketParts_Config";
};

} // namespace gm
