#include "platform/game_services.h"

#include "engine/core/log.h"

namespace gm::GameServices {

void Init(Settings) {
    Unbuilt("GameServices::Init");
}

void Authenticate(Action<bool>) {
    Unbuilt("GameServices::Authenticate");
}

} // namespace gm::GameServices
