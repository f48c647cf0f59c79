#pragma once

#include "engine/scene/component.h"

namespace gm {

class HUD_Controller;

// The level's way to its panels.
class HUD_Facade : public Component {
public:
    Ref<HUD_Controller> HUD;

    // Does nothing unless play is running.
    void PauseOpen();
};

} // namespace gm
