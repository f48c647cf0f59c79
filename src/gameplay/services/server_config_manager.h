#pragma once

#include "engine/scene/component.h"

namespace gm {

// Fetches the special offers from the maker's configuration server.
class ServerConfigManager : public Component {
public:
    static ServerConfigManager& Instance();

    // The address of a file on that server.
    static std::string AddressOf(const std::string& path);
    void TryLoadJSON_PremiumShopSpecOffers();
};

} // namespace gm
