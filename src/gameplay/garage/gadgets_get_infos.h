#pragma once

#include <string>

#include "engine/core/record.h"
#include "engine/scene/component.h"
#include "gameplay/save/progress.h"

namespace gm {

struct EquipmentItem;
struct Prices;

// Answers questions about an item of equipment, whichever configuration and record hold it. For a kind outside
// Gadgets..Bombs every answer is the default: 0, "null!", none, bought and locked.
class Gadgets_GetInfos : public Component {
public:
    GM_NESTED_ENUM(Types, none, Gadgets, Rams, Turrets, Drones, Bombs, Cars);

    // Made on first use, on a node that outlives every scene.
    static Gadgets_GetInfos& Instance();

    int GetCount(Types type) const;
    int GetID_byIndex(Types type, int index) const;
    std::string GetIco(Types type, int id) const; // empty when the id is unknown
    std::string GetName(Types type, int id) const;
    std::string GetDescription(Types type, int id) const;

    int GetPrice_Ruby(Types type, int id) const;
    int GetPrice_Alloy(Types type, int id) const;
    int GetPrice_Chems(Types type, int id) const;
    int GetPrice_Energycell(Types type, int id) const;
    int GetPrice_Electronics(Types type, int id) const;
    // The buy price, or null for an unknown item or another kind.
    const Prices* GetBuyPrice(Types type, int id) const;
    // The buy price, free for an unknown item or another kind.
    Prices BuyPrice(Types type, int id) const;

    bool GetLocked(Types type, int id) const;
    bool GetBuyed(Types type, int id) const;
    bool IsPlayedAnimUnlocking(Types type, int id) const;
    void SetPlayedAnimUnlocking(Types type, int id, bool state);
    void SetBuy(Types type, int id);

    // The catalogue entry, or null.
    static const EquipmentItem* GetItem(Types type, int id);
    // The player's record of an item the catalogue knows, or null.
    static Progress::AbstractGadget* GetRecord(Types type, int id);
    // The price of the item's level, or null past its last level; a bomb has only level 0.
    static const Prices* GetLevelPrice(Types type, int id, int level);
};

} // namespace gm
