/*
 * Looks up the saved record of a drone, a bomb or a sectioned item, and adds it on first request.
 * Drones and bombs are added for any id, while a sectioned item must be in its section's
 * configuration first.
 */
#include "gameplay/save/progress_equipment.h"

#include "engine/core/log.h"
#include "gameplay/config/equipment_config.h"
#include "gameplay/config/gadgets_config.h"

namespace gm {
namespace {

// The rest keeps its defaults: locked, not bought, level 0.
template <class Item>
Item& AddItem(StableList<Item>& list, int id) {
    Item& item = list.push_back({});
    item.ID = id;
    return item;
}

template <class Item>
Item* FindOrAddItem(StableList<Item>& list, int id) {
    Item* item = list.Find(&Item::ID, id);
    return item ? item : &AddItem(list, id);
}

// An unknown section counts as not configured, so GetGadgetInfo makes no record for it.
bool IsConfigured(int id, int section) {
    switch (section) {
    case Progress::Gadgets::kRamSection: return Gadgets_RamsConfig::Instance().IsExist(id);
    case Progress::Gadgets::kGunSection: return Gadgets_GunsConfig::Instance().IsExist(id);
    case Progress::Gadgets::kGadgetSection: return Gadgets_Config::Instance().IsExist(id);
    default: return false;
    }
}

} // namespace

Progress::Drones::Dron* Progress::Drones::GetDron(int id) {
    return FindOrAddItem(List, id);
}

Progress::Bombs::Bomb* Progress::Bombs::GetBomb(int id) {
    return FindOrAddItem(List, id);
}

// Id and section together are the key: ram 3 and gun 3 are separate records. FindOrAddItem
// compares the id alone and would mix them up.
Progress::Gadgets::Gadget* Progress::Gadgets::GetGadgetInfo(int id, int section) {
    for (Gadget& item : List) {
        if (item.ID == id && item.Section == section)
            return &item;
    }
    if (!IsConfigured(id, section)) {
        Log::Error("Error! ReturnGadget id {} || section {}", id, section);
        return nullptr;
    }
    Gadget& item = AddItem(List, id);
    item.Section = section;
    return &item;
}

} // namespace gm
