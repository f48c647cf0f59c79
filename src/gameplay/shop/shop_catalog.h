#pragma once

#include "gameplay/config/premium_shop_config.h"
#include "gameplay/config/shop_item_type.h"
#include "gameplay/garage/gadgets_get_infos.h"

namespace gm {

struct ShopEquipment {
    Gadgets_GetInfos::Types Type;
    int Id;
};

// What the equipment pack holds.
inline constexpr ShopEquipment kGadgetsPack[] = {
    {Gadgets_GetInfos::Types::Drones, 7},
    {Gadgets_GetInfos::Types::Bombs, 7},
    {Gadgets_GetInfos::Types::Turrets, 9},
    {Gadgets_GetInfos::Types::Rams, 8},
};

// What the shop's items are, and what each gives. Every grant of a premium item, offer or pack goes through
// EnrollmentItemToProgress; the game takes no payments, so a press grants at once.
class ShopCatalog {
public:
    // Credits the item (a discount variant as its base), records it as bought and refreshes the screens showing it.
    static void EnrollmentItemToProgress(ShopItemType type);

    static void AddBuyed_Resources(PremiumShopConfig::ResourcesTypes type, int quantity);
    static ShopItemType GetTypeSKU_byCarID(int id);
    static int GetCarID_byTypeSKU(ShopItemType type);
    static ShopItemType GetTypeSKU_byEquipmentID(Gadgets_GetInfos::Types type, int id);

    // Whether the item can be had only once. It keeps an offer from coming back; it never stops a crediting.
    static bool IsNonConsumable(ShopItemType type);

    // The saved owned flag of a piece of equipment, or null for a kind that has none.
    static bool* EquipmentOwnedFlag(Gadgets_GetInfos::Types type, int id);

private:
    static ShopItemType BaseItem(ShopItemType type);
    static void CreditOwn(ShopItemType item);
    static void CreditCar(int carId, bool logOwned);
    static void CreditVip();
    static void CreditOffer(const PremiumShopConfig::SpecOffer& offer);
    static void OpenRoadBlock(int blockId);
};

} // namespace gm
