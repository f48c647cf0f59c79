#pragma once

#include "gameplay/cinematics/cinematic.h"

namespace gm {

// Shows, at the start of the first level, how a civil car becomes an enemy.
class Tutorial_CoconCinematic : public Cinematic {
public:
    // False when it has been seen before.
    bool TryPlayCinematic() {
        Unbuilt("Tutorial_CoconCinematic::TryPlayCinematic");
        return false;
    }
};

} // namespace gm
