#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace gm {

// Asks whether ads may be personalised.
class Map_UI_ConcentForm : public Component {
public:
    // `onPress`, which may be empty, runs after either answer.
    void Show(Action<> onPress);
};

} // namespace gm
