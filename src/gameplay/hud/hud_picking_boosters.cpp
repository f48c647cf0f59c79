#include "gameplay/hud/hud_picking_boosters.h"

namespace gm {

void HUD_PickingBoosters::AddPickingCollectibleToShowList(CollectibleObject::Type, int) {
    Unbuilt("HUD_PickingBoosters::AddPickingCollectibleToShowList");
}

} // namespace gm
