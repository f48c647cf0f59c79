#pragma once

#include "engine/scene/component.h"

namespace gm {

// Points the arrow above the player's car at the current mission's target.
class ArrowToTarget : public Component {
public:
    // Null in a scene that has none.
    static Ref<ArrowToTarget> Instance();

    void DisableArrow();

private:
    static inline Ref<ArrowToTarget> _instance;
};

} // namespace gm
