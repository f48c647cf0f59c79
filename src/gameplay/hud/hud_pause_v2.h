#pragma once

#include "engine/scene/component.h"

namespace gm {

// The level's pause panel.
class HUD_Pause_v2 : public Component {
public:
    void ResumePress();
};

} // namespace gm
