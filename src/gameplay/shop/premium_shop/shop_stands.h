#pragma once

#include <functional>

#include "gameplay/config/premium_shop_config.h"
#include "gameplay/shop/button_tile.h"

namespace gm {

class Garage_UI_Stats_Stat;
class Label;
class Picture;

using OnStandPress = std::function<void(ShopItemType)>;

// What the stands of a premium car and of a premium item of equipment share: a picture, a name and a free take
// button that hands back the stand's item.
class Map_PremiumShop_Stand : public ButtonTile {
public:
    Ref<Picture> Ico;
    Ref<Label> Name_Text;
    Ref<Button> But;

    virtual ShopItemType TypeSku() const = 0;
    virtual bool IsOwned() const = 0;
    virtual void ReInit() = 0;

protected:
    void SetOnBuy(OnStandPress onBuy) { _onBuy = std::move(onBuy); }

private:
    void BindButtons() override;
    void Press();

    OnStandPress _onBuy;
};

// A premium car on its stand, with its stat lines on the garage's scale.
class Map_PremiumShop_Equipments_Car : public Map_PremiumShop_Stand {
public:
    Ref<Garage_UI_Stats_Stat> stat_HP, stat_Turbo, stat_Handling, stat_EatDamage;
    PremiumShopConfig::Car premShopCarData;

    void Init(PremiumShopConfig::Car data, OnStandPress onBuy);
    void ReInit() override;
    void ReInitStatLines(int carId);
    ShopItemType TypeSku() const override { return premShopCarData.TypeSku; }
    bool IsOwned() const override;

private:
    // The best values of all cars; they only grow while the tile lives.
    float _maxHP = 0, _maxDamage = 0, _maxSpeed = 0, _maxTurbo = 0;
};

// A premium item of equipment.
class Map_PremiumShop_Equipments_Equip : public Map_PremiumShop_Stand {
public:
    PremiumShopConfig::Equipment equipmentData;

    void Init(PremiumShopConfig::Equipment data, OnStandPress onBuy);
    void ReInit() override;
    ShopItemType TypeSku() const override { return equipmentData.TypeSku; }
    // An item of a kind with no owned flag is never owned, so its stand always shows.
    bool IsOwned() const override;
};

// The premium cars. An owned car's stand goes, and a placeholder takes its place, so the row keeps its length.
class Map_PremiumShop_Category_Cars : public Component {
public:
    RefList<Map_PremiumShop_Equipments_Car> cars;
    Ref<Node> defPlugTemplate;  // the placeholder, switched off, beside the stands
    RefList<Node> placeholders; // copies of it, one a stand

    void Init(OnStandPress onPremiumBuy);
    void ReInit();
    void OnBuyCarPress(ShopItemType type);

private:
    OnStandPress _onPremiumBuy;
};

// The premium equipment, in the same way.
class Map_PremiumShop_Equipments : public Component {
public:
    RefList<Map_PremiumShop_Equipments_Equip> Equipments;
    Ref<Node> defPlugTemplate;
    RefList<Node> placeholders;

    void Init(OnStandPress onPremiumBuy);
    void ReInit();
    void OnBuyEquipPress(ShopItemType type);

private:
    OnStandPress _onPremiumBuy;
};

// One copy of the template a stand, beside it; a section set up again keeps the copies it made.
void MakePlaceholders(const Ref<Node>& defPlugTemplate, RefList<Node>& placeholders, std::size_t stands);
// Placeholder j shows while fewer than all stands do, in the places of the hidden ones.
void ShowPlaceholders(const RefList<Node>& placeholders, int tiles, int shown);

} // namespace gm
