#pragma once

#include "engine/scene/component.h"

namespace gm {

// The counters of currencies and resources, and the way back.
class UI_TopPane : public Component {
public:
    void ExitPress();
};

} // namespace gm
