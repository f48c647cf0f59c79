#include "gameplay/services/server_config_manager.h"

#include "gameplay/game/persistent_instance.h"

namespace gm {

ServerConfigManager& ServerConfigManager::Instance() {
    return PersistentInstance<ServerConfigManager>("_serverConfigManager");
}

std::string ServerConfigManager::AddressOf(const std::string& path) {
    Unbuilt("ServerConfigManager::AddressOf");
    return path;
}

void ServerConfigManager::TryLoadJSON_PremiumShopSpecOffers() {
    Unbuilt("ServerConfigManager::TryLoadJSON_PremiumShopSpecOffers");
}

} // namespace gm
