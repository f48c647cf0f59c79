#pragma once

#include "engine/scene/component.h"

namespace gm {

class HUD_PickingBoosters;
class HUD_Shauts;

// The panel shown during play.
class HUD_Controller : public Component {
public:
    Ref<HUD_Shauts> Shauts;
    Ref<HUD_PickingBoosters> PickingBoosters;

    void Show_NoBombs();
};

} // namespace gm
