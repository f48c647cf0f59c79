#include "gameplay/hud/hud_shauts.h"

namespace gm {

void HUD_Shauts::ShowTurboBite() {
    Unbuilt("HUD_Shauts::ShowTurboBite");
}

} // namespace gm
