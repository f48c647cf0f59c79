#pragma once

#include "engine/scene/component.h"

namespace gm {

// The big shouts that praise a kill.
class HUD_Shauts : public Component {
public:
    void ShowTurboBite();
};

} // namespace gm
