#pragma once

#include "engine/core/record.h"
#include "engine/scene/component.h"

namespace gm {

// The premium shop window of the scene: its sections, its offers and its purchases.
class Map_PremiumShop : public Component {
public:
    GM_NESTED_ENUM(Sections, none, resources, special_offers, cards, cars);
    static Ref<Map_PremiumShop> Instance();
    void Show(Sections section);
    void Hide(bool changeState);
    void CheckSpecialOffers();
};

} // namespace gm
