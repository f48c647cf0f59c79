#include "gameplay/level/arrow_to_target.h"

namespace gm {

Ref<ArrowToTarget> ArrowToTarget::Instance() {
    if (!_instance)
        _instance = FindComponent<ArrowToTarget>();
    return _instance;
}

void ArrowToTarget::Show(bool) {
    Unbuilt("ArrowToTarget::DisableArrow");
}

void ArrowToTarget::OnStart() {}
void ArrowToTarget::OnLateFrame() {}

} // namespace gm
