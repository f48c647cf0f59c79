#include "gameplay/hud/hud_controller.h"

namespace gm {

void HUD_Controller::Show_NoBombs() {
    Unbuilt("HUD_Controller::Show_NoBombs");
}

} // namespace gm
