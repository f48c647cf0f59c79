#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "gameplay/config/premium_shop_config.h"
#include "gameplay/config/shop_item_type.h"

namespace gm {

class Map_PremiumShop_Common_Item;
class Map_PremiumShop_Premium_Item;
class Map_PremiumShop_Video_Item;

// What a section hands back to its window: the granted premium item, or that the rubies are short for a common one.
using OnPremiumGranted = std::function<void(ShopItemType)>;
using OnNoRubies = std::function<void()>;

// Grants a premium item and tells the window, in that order.
void GrantPremiumItem(ShopItemType type, const OnPremiumGranted& onPremiumBuy);

// The resources: the free video, four common resources for rubies, the free premium resources and keys, the free
// ruby video and the free premium rubies.
class Map_PremiumShop_Resources : public Component {
public:
    Ref<Map_PremiumShop_Video_Item> VideoItem_Resources;
    RefList<Map_PremiumShop_Common_Item> CommonItems;
    RefList<Map_PremiumShop_Premium_Item> PremiumItems;
    Ref<Map_PremiumShop_Premium_Item> PremiumItem_SilverKey, PremiumItem_GoldKey;
    Ref<Map_PremiumShop_Video_Item> VideoItem_Ruby;
    RefList<Map_PremiumShop_Premium_Item> PremiumRubyItems;

    void Init(OnPremiumGranted onPremiumBuy, std::function<void()> onVideoPress, std::function<void()> onVideoRubyPress,
              OnNoRubies onNoRubies);
    // Binds the common tiles to the items drawn for this period and the video tiles to their saved state.
    void ReInit();

    void OnPremiumResourcesBuy(int index);
    void OnPremiumKeyBuy(int index);
    void OnPremiumRubyBuy(int index);
    // Buys the common item with that configuration index for rubies, once a period.
    void OnCommonResourcesBuy(int id);
    // What a bought common item adds: rubies or one of the four resources.
    static void AddBuyed_Quantity(PremiumShopConfig::ResourcesTypes type, int quantity);
    void SetBuyed_Common(int id);

private:
    OnPremiumGranted _onPremiumBuy;
    OnNoRubies _onNoRubies;
};

// The cards: four common card packs for rubies and the free premium ones.
class Map_PremiumShop_Cards : public Component {
public:
    RefList<Map_PremiumShop_Common_Item> CommonItems;
    RefList<Map_PremiumShop_Premium_Item> PremiumItems;

    void Init(OnPremiumGranted onPremiumBuy, OnNoRubies onNoRubies);
    // Re-binds the common tiles to the saved items and rewrites the cars' names in the language now loaded.
    void ReInitNames();
    void OnPremiumCardBuy(int index);
    // Buys the common card pack with that configuration index for rubies, and shows its cards.
    void OnCommonBuy(int id);
    void SetBuyed_Common(int id);

private:
    void ReInitCommon(bool withInfo);

    OnPremiumGranted _onPremiumBuy;
    OnNoRubies _onNoRubies;
};

} // namespace gm
