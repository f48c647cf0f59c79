#pragma once

#include <string>

#include "engine/core/record.h"

namespace gm {

GM_ENUM(GadgetUnlockType, ByStars, ByReal);

// What the catalogue knows of every gadget, ram, gun, drone and bomb.
struct EquipmentItem {
    std::string Ico;
    int ID = 0; // from 1: 0 is an empty slot
    std::string Name;
    std::string Description;
    GadgetUnlockType UnlockType = GadgetUnlockType::ByStars;
    int NeedStarsToUnlock = 0;

    GM_MEMBERS(Ico, ID, Name, Description, UnlockType, NeedStarsToUnlock);
};

} // namespace gm
