#include "platform/in_app_update.h"

#include "engine/core/log.h"
#include "platform/later.h"

namespace gm::InAppUpdate {

// Updates come with the package manager, not from inside the game: there is never one to take.
void Init(Callbacks) {
    platform::Later([] { Log::Info("in-app update: nothing to do"); });
}

void StartUpdate() {
    Log::Info("in-app update: nothing to do");
}

void CompleteUpdate() {
    Log::Info("in-app update: nothing to do");
}

} // namespace gm::InAppUpdate
