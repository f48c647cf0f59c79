#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace gm {

// The hidden developer overlay.
class DebugFacade : public Component {
public:
    static bool Init();
    static void SetCustomAction(Action<> action);
};

} // namespace gm
