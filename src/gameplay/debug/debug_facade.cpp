#include "gameplay/debug/debug_facade.h"

#include "engine/core/log.h"

namespace gm {

bool DebugFacade::Init() {
    Unbuilt("DebugFacade::Init");
    return false;
}

void DebugFacade::SetCustomAction(Action<>) {
    Unbuilt("DebugFacade::SetCustomAction");
}

} // namespace gm
