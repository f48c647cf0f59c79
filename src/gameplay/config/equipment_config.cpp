/*
 * Finds guns, rams, drones and bombs by ID, and the upgrade of a gun, ram or drone by level. Two
 * shared templates do the work: a wrong ID is logged, while a level past the end quietly gives
 * null.
 */
#include "gameplay/config/equipment_config.h"

#include "engine/core/log.h"
#include "gameplay/config/lookup.h"

namespace gm {
namespace {

// The complaint is the start of the message and must end in a space, since the ID is joined
// straight on. The result points into the list, so it must not outlive a change to it.
template <class Item>
const Item* ItemById(const std::vector<Item>& items, int id, std::string_view complaint) {
    const Item* found = FindFirst(items, &Item::ID, id);
    if (!found)
        Log::Error("{}{}", complaint, id);
    return found;
}

template <class Level>
const Level* LevelOrNull(const std::vector<Level>& levels, int level) {
    // With three upgrades, levels 0 to 2 give an entry and 3 gives null, so a caller can ask for
    // the next level to learn whether there is one. A negative level passes the test and makes
    // at() throw.
    return level < std::ssize(levels) ? &levels.at(level) : nullptr;
}

} // namespace

const Gadgets_GunsConfig::Gun::Upgrade* Gadgets_GunsConfig::Gun::GetUpgrage(int level) const {
    return LevelOrNull(Upgrades, level);
}

const Gadgets_GunsConfig::Gun* Gadgets_GunsConfig::GetGun_ID(int id) const {
    return ItemById(Guns, id, "Gadgets_Guns _ GetGun _ Wrong ID ");
}

const Gadgets_RamsConfig::Ram::Upgrade* Gadgets_RamsConfig::Ram::GetUpgrage(int level) const {
    return LevelOrNull(Upgrades, level);
}

const Gadgets_RamsConfig::Ram* Gadgets_RamsConfig::GetRam_ID(int id) const {
    return ItemById(Rams, id, "Gadgets_Rams _ GetRam _ Wrong ID ");
}

const DronsConfig::Dron::Upgrade* DronsConfig::Dron::GetUpgrage(int level) const {
    return LevelOrNull(Upgrades, level);
}

const DronsConfig::Dron* DronsConfig::GetDron_ID(int id) const {
    return ItemById(Drones, id, "DronsConfig wrong ID ");
}

const Bombs_Config::Bomb* Bombs_Config::GetBomb_ID(int id) const {
    return ItemById(Bombs, id, "GetBomb_ID _  _ Wrong ID ");
}

// Logs the type by its name, as a bomb is sought here without an ID.
const Bombs_Config::Bomb* Bombs_Config::GetBombDataByType(Pool::Bomb bombType) const {
    const Bomb* found = FindFirst(Bombs, &Bomb::type, bombType);
    if (!found)
        Log::Error("GetBombDataByType _  _ Wrong type {}", EnumName(bombType));
    return found;
}

} // namespace gm
