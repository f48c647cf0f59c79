#pragma once

#include "engine/scene/component.h"

namespace gm {

// The level's way to its panels.
class HUD_Facade : public Component {
public:
    // Does nothing unless play is running.
    void PauseOpen();
};

} // namespace gm
