#pragma once

#include "engine/scene/component.h"

namespace gm {

// The developers' cheat window.
class GameCheats : public Component {
public:
    // Static, because the debug panel keeps it as an action long after this component's scene has gone.
    static void Show();
};

} // namespace gm
