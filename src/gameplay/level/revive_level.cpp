#include "gameplay/level/revive_level.h"

namespace gm {

void Revive_Level::Revive(Action<>) {
    Unbuilt("Revive_Level::Revive");
}

} // namespace gm
