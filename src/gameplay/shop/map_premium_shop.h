#pragma once

#include "engine/core/record.h"
#include "engine/scene/component.h"
#include "gameplay/config/shop_item_type.h"

namespace gm {

// The premium shop window of the scene: its sections, its offers and its purchases.
class Map_PremiumShop : public Component {
public:
    GM_NESTED_ENUM(Sections, none, resources, special_offers, cards, cars);

    static Ref<Map_PremiumShop> Instance();

    void Show(Sections section);
    void Hide(bool changeState);
    void CheckSpecialOffers();
    // Offers the keys pack when boxes pile up with no key to open the head one.
    void CheckSpecialOffers_KeysPack();

    // After every granted premium item, with the member that was pressed.
    void OnPremiumBuy(ShopItemType type);
    // After a car became owned: offers of that car may no longer show.
    void OnBuyCar(int carId);
    void HideNewOfferPopUp();
};

} // namespace gm
