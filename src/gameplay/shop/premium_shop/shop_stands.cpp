#include "gameplay/shop/premium_shop/shop_stands.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/text/localization.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/garage/gadgets_get_infos.h"
#include "gameplay/garage/panels/garage_ui_stats.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/shop/premium_shop/shop_sections.h"

namespace gm {

namespace {

void InitStat(const Ref<Garage_UI_Stats_Stat>& line, float stat, float maxValue, float maxOfAll, float koef) {
    if (line)
        line->Init(stat, 0, maxValue, maxOfAll, koef);
}

bool CarOwned(int carId) {
    const auto* car = Progress::cars().GetCarInfo(carId);
    return car && car->Buyed;
}

bool EquipmentOwned(const PremiumShopConfig::Equipment& item) {
    using Kind = Gadgets_GetInfos::Types;
    if (item.Type < Kind::Gadgets || item.Type > Kind::Bombs)
        return false;
    return Gadgets_GetInfos::Instance().GetBuyed(item.Type, item.ID);
}

} // namespace

void ShowPlaceholders(const RefList<Node>& placeholders, int tiles, int shown) {
    for (std::size_t j = 0; j < placeholders.size(); ++j)
        if (placeholders[j])
            placeholders[j]->SetActive(shown < tiles && int(j) < tiles - shown);
}

void Map_PremiumShop_Equipments_Car::Init(PremiumShopConfig::Car data, OnBuy onBuy) {
    premShopCarData = data;
    _onBuy = std::move(onBuy);
}

void Map_PremiumShop_Equipments_Car::ReInit() {
    ReInitStatLines(premShopCarData.ID);
    const auto* car = CarsData::Instance().GetCarData(premShopCarData.ID);
    if (!car)
        return;
    if (Ico)
        Ico->SetSprite(car->Ico);
    if (Name_Text)
        Name_Text->SetText(Localize(car->Name));
}

void Map_PremiumShop_Equipments_Car::ReInitStatLines(int carId) {
    for (const auto& car : CarsData::Instance().Cars) {
        if (!car.HP.empty())
            _maxHP = std::max(_maxHP, car.HP.back());
        if (!car.DamageEat.empty())
            _maxDamage = std::max(_maxDamage, car.DamageEat.back());
        if (!car.Speed.empty())
            _maxSpeed = std::max(_maxSpeed, car.Speed.back());
        if (!car.Turbo.empty())
            _maxTurbo = std::max(_maxTurbo, car.Turbo.front());
    }
    const auto* data = CarsData::Instance().GetCarData(carId);
    const auto* saved = Progress::cars().GetCarInfo(carId);
    if (!data || data->HP.empty() || data->Speed.empty() || data->DamageEat.empty() || data->Turbo.empty())
        return;
    // A lower turbo figure is better, so the line shows how far below the worst of all cars it lies.
    const float offsetTurbo = _maxTurbo + 0.1f;
    const std::size_t level =
        std::min(std::size_t(saved ? std::max(saved->Turbo_Level, 0) : 0), data->Turbo.size() - 1);
    const auto& k = GameConstants::instance();
    InitStat(stat_HP, data->HP.front(), data->HP.back(), _maxHP, k.KoefArmor);
    InitStat(stat_Turbo, offsetTurbo - data->Turbo[level], offsetTurbo - data->Turbo.back(), _maxTurbo, k.KoefTurbo);
    InitStat(stat_Handling, data->Speed.front(), data->Speed.back(), _maxSpeed, k.KoefHandling);
    InitStat(stat_EatDamage, data->DamageEat.front(), data->DamageEat.back(), _maxDamage, k.KoefDamage);
}

void Map_PremiumShop_Equipments_Car::OnEnable() {
    OnDisable();
    if (But)
        But->OnClick.Add(this, &Map_PremiumShop_Equipments_Car::Press);
}

void Map_PremiumShop_Equipments_Car::OnDisable() {
    if (But)
        But->OnClick.Clear();
}

void Map_PremiumShop_Equipments_Car::Press() {
    if (_onBuy)
        _onBuy(premShopCarData.TypeSku);
}

void Map_PremiumShop_Equipments_Equip::Init(PremiumShopConfig::Equipment data, OnBuy onBuy) {
    equipmentData = data;
    _onBuy = std::move(onBuy);
}

void Map_PremiumShop_Equipments_Equip::ReInit() {
    const auto& infos = Gadgets_GetInfos::Instance();
    if (Ico)
        Ico->SetSprite(infos.GetIco(equipmentData.Type, equipmentData.ID));
    if (Name_Text)
        Name_Text->SetText(Localize(infos.GetName(equipmentData.Type, equipmentData.ID)));
}

void Map_PremiumShop_Equipments_Equip::OnEnable() {
    OnDisable();
    if (But)
        But->OnClick.Add(this, &Map_PremiumShop_Equipments_Equip::Press);
}

void Map_PremiumShop_Equipments_Equip::OnDisable() {
    if (But)
        But->OnClick.Clear();
}

void Map_PremiumShop_Equipments_Equip::Press() {
    if (_onBuy)
        _onBuy(equipmentData.TypeSku);
}

void Map_PremiumShop_Category_Cars::Init(std::function<void(ShopItemType)> onPremiumBuy) {
    _onPremiumBuy = std::move(onPremiumBuy);
    const auto& config = PremiumShopConfig::instance().CarsPremium;
    const Ref<Map_PremiumShop_Category_Cars> self(this);
    for (std::size_t i = 0; i < cars.size(); ++i)
        if (cars[i] && i < config.size())
            cars[i]->Init(config[i], [self](ShopItemType type) { self->OnBuyCarPress(type); });
    ReInit();
}

void Map_PremiumShop_Category_Cars::ReInit() {
    int shown = 0;
    for (const auto& tile : cars) {
        const bool show =
            tile && tile->premShopCarData.TypeSku != ShopItemType::none && !CarOwned(tile->premShopCarData.ID);
        if (tile)
            tile->node().SetActive(show);
        if (show) {
            tile->ReInit();
            ++shown;
        }
    }
    ShowPlaceholders(placeholders, int(cars.size()), shown);
}

void Map_PremiumShop_Category_Cars::OnBuyCarPress(ShopItemType type) {
    Log::Info("OnPremium Car BUY index {}", EnumName(type));
    GrantPremiumItem(type, _onPremiumBuy);
}

void Map_PremiumShop_Equipments::Init(std::function<void(ShopItemType)> onPremiumBuy) {
    _onPremiumBuy = std::move(onPremiumBuy);
    const auto& config = PremiumShopConfig::instance().EquipmentsPremium;
    const Ref<Map_PremiumShop_Equipments> self(this);
    for (std::size_t i = 0; i < Equipments.size(); ++i)
        if (Equipments[i] && i < config.size())
            Equipments[i]->Init(config[i], [self](ShopItemType type) { self->OnBuyEquipPress(type); });
    ReInit();
}

void Map_PremiumShop_Equipments::ReInit() {
    int shown = 0;
    for (const auto& tile : Equipments) {
        const bool show =
            tile && tile->equipmentData.TypeSku != ShopItemType::none && !EquipmentOwned(tile->equipmentData);
        if (tile)
            tile->node().SetActive(show);
        if (show) {
            tile->ReInit();
            ++shown;
        }
    }
    ShowPlaceholders(placeholders, int(Equipments.size()), shown);
}

void Map_PremiumShop_Equipments::OnBuyEquipPress(ShopItemType type) {
    Log::Info("OnPremium Equipment BUY index {}", EnumName(type));
    GrantPremiumItem(type, _onPremiumBuy);
}

} // namespace gm
