#pragma once

#include "gameplay/level/objects/collectible_object.h"

namespace gm {

// Shows what has been picked up, one notice after another.
class HUD_PickingBoosters : public Component {
public:
    void AddPickingCollectibleToShowList(CollectibleObject::Type type, int count);
};

} // namespace gm
