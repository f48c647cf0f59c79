#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "gameplay/config/premium_shop_config.h"

namespace gm {

class Button;
class Garage_UI_Stats_Stat;
class Label;
class Picture;

// A premium car on its stand: picture, name and stat lines on the garage's scale, and a free take button.
class Map_PremiumShop_Equipments_Car : public Component {
public:
    using OnBuy = std::function<void(ShopItemType)>;

    Ref<Garage_UI_Stats_Stat> stat_HP, stat_Turbo, stat_Handling, stat_EatDamage;
    Ref<Picture> Ico;
    Ref<Label> Name_Text;
    Ref<Button> But;
    PremiumShopConfig::Car premShopCarData;

    void Init(PremiumShopConfig::Car data, OnBuy onBuy);
    void ReInit();
    void ReInitStatLines(int carId);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Press();

    OnBuy _onBuy;
    // The best values of all cars; they only grow while the tile lives.
    float _maxHP = 0, _maxDamage = 0, _maxSpeed = 0, _maxTurbo = 0;
};

// A premium item of equipment with its picture, name and a free take button.
class Map_PremiumShop_Equipments_Equip : public Component {
public:
    using OnBuy = std::function<void(ShopItemType)>;

    Ref<Picture> Ico;
    Ref<Label> Name_Text;
    Ref<Button> But;
    PremiumShopConfig::Equipment equipmentData;

    void Init(PremiumShopConfig::Equipment data, OnBuy onBuy);
    void ReInit();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Press();

    OnBuy _onBuy;
};

// The premium cars. An owned car's tile goes, and a placeholder takes its place, so the row keeps its length.
class Map_PremiumShop_Category_Cars : public Component {
public:
    RefList<Map_PremiumShop_Equipments_Car> cars;
    RefList<Node> placeholders; // one a tile, after the tiles

    void Init(std::function<void(ShopItemType)> onPremiumBuy);
    void ReInit();
    void OnBuyCarPress(ShopItemType type);

private:
    std::function<void(ShopItemType)> _onPremiumBuy;
};

// The premium equipment, in the same way.
class Map_PremiumShop_Equipments : public Component {
public:
    RefList<Map_PremiumShop_Equipments_Equip> Equipments;
    RefList<Node> placeholders;

    void Init(std::function<void(ShopItemType)> onPremiumBuy);
    void ReInit();
    void OnBuyEquipPress(ShopItemType type);

private:
    std::function<void(ShopItemType)> _onPremiumBuy;
};

// Placeholder j shows while fewer than all tiles do, in the places of the hidden ones.
void ShowPlaceholders(const RefList<Node>& placeholders, int tiles, int shown);

} // namespace gm
