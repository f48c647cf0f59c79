#include "gameplay/hud/hud_pause_v2.h"

#include "engine/core/log.h"

namespace gm {

void HUD_Pause_v2::ResumePress() {
    Unbuilt("HUD_Pause_v2::ResumePress");
}

} // namespace gm
