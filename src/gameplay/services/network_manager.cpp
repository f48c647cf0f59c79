#include "gameplay/services/network_manager.h"

#include "gameplay/game/game_funcs.h"
#include "gameplay/game/persistent_instance.h"

namespace gm {

NetworkManager& NetworkManager::Instance() {
    return PersistentInstance<NetworkManager>("__NetworkManager");
}

void NetworkManager::LoadTime(Action<DateTime>, Action<> errorTime) {
    Unbuilt("NetworkManager::LoadTime");
    GameFuncs::Instance().DoActionAfterFrame(1, errorTime);
}

} // namespace gm
