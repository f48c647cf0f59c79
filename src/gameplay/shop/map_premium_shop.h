#pragma once

#include "engine/scene/component.h"

namespace gm {

// The special-offer part of a premium shop window, on the map or in the garage.
class Map_PremiumShop_SpecialOffers_Manager : public Component {
public:
    // Builds the special-offer tiles again from the offers now on show.
    void ReInit();
};

// The premium shop window.
class Map_PremiumShop : public Component {
public:
    Ref<Map_PremiumShop_SpecialOffers_Manager> specialOffersManager;
};

} // namespace gm
