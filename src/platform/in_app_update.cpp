#include "platform/in_app_update.h"

#include "engine/core/log.h"

namespace gm::InAppUpdate {

void Init(Callbacks) {
    Unbuilt("InAppUpdate::Init");
}

void StartUpdate() {
    Unbuilt("InAppUpdate::StartUpdate");
}

void CompleteUpdate() {
    Unbuilt("InAppUpdate::CompleteUpdate");
}

} // namespace gm::InAppUpdate
