#include "gameplay/level/arrow_to_target.h"

namespace gm {

Ref<ArrowToTarget> ArrowToTarget::Instance() {
    if (!_instance)
        _instance = FindComponent<ArrowToTarget>();
    return _instance;
}

void ArrowToTarget::DisableArrow() {
    Unbuilt("ArrowToTarget::DisableArrow");
}

} // namespace gm
