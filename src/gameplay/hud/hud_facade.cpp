#include "gameplay/hud/hud_facade.h"

#include "engine/core/log.h"

namespace gm {

void HUD_Facade::PauseOpen() {
    Unbuilt("HUD_Facade::PauseOpen");
}

} // namespace gm
