#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace gm {

// Offers the player's car its one revive.
class Revive_Level : public Component {
public:
    // Stops play and opens the offer. `onRevive` may be empty.
    void Revive(Action<> onRevive);
};

} // namespace gm
