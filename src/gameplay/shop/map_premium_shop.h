#pragma once

#include "engine/core/record.h"
#include "engine/scene/component.h"

namespace gm {

// The special-offer part of a premium shop window, on the map or in the garage.
class Map_PremiumShop_SpecialOffers_Manager : public Component {
public:
    // Builds the special-offer tiles again from the offers now on show.
    void ReInit();
};

// The premium shop window of the scene: its sections, its offers and its purchases.
class Map_PremiumShop : public Component {
public:
    GM_NESTED_ENUM(Sections, none, resources, special_offers, cards, cars);

    Ref<Map_PremiumShop_SpecialOffers_Manager> specialOffersManager;

    static Ref<Map_PremiumShop> Instance();
    void Show(Sections section);
    void Hide(bool changeState);
    void CheckSpecialOffers();
};

} // namespace gm
