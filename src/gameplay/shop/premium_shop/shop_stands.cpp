/*
 * Fills the shop's rows of premium cars and equipment and keeps them in step with what the player
 * owns. A section's Init binds its stands to the configured entries, tops up the placeholders and
 * then runs ReInit, which hides owned and unbound stands and switches placeholders on in their
 * stead. A press goes from the stand's button through its stored callback to the section, which
 * logs it and hands it to GrantPremiumItem with the window's callback. Ownership is read from the
 * saved progress at each ReInit, so a row changes only when its section is refreshed.
 */
#include "gameplay/shop/premium_shop/shop_stands.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "engine/text/localization.h"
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

// A stat line that the scene leaves unassigned is skipped, so a stand may carry fewer than four.
void InitStat(const Ref<Garage_UI_Stats_Stat>& line, float stat, float maxValue, float maxOfAll, float koef) {
    if (line)
        line->Init(stat, 0, maxValue, maxOfAll, koef);
}

void SetLook(Map_PremiumShop_Stand& stand, const std::string& ico, const std::string& nameKey) {
    if (stand.Ico)
        stand.Ico->SetSprite(ico);
    if (stand.Name_Text)
        stand.Name_Text->SetText(Localize(nameKey));
}

// Binds each stand to its configured entry, in order; a stand with no entry sells nothing and stays hidden.
template <class Stands, class Entries, class Owner>
void BindStands(const Stands& stands, const Entries& entries, Owner* section, void (Owner::*press)(ShopItemType)) {
    // The handler comes in as a member pointer, so both sections share this binding. The Ref is
    // tested at the press, before the section is called.
    const Ref<Owner> self(section);
    // The shorter list sets the end. With 5 stands and 3 entries, stands 3 and 4 are left
    // untouched; with 3 stands and 5 entries, entries 3 and 4 get no stand.
    for (std::size_t i = 0; i < stands.size() && i < entries.size(); ++i)
        if (stands[i])
            stands[i]->Init(entries[i], [self, press](ShopItemType type) {
                if (self)
                    (self.Get()->*press)(type);
            });
}

// Shows the stands of what the player does not own yet, and the placeholders in the places of the others.
template <class Stands>
void ShowUnowned(const Stands& stands, const RefList<Node>& placeholders) {
    // A null stand is not counted as shown but does count in stands.size(). Of 6 stands with 2
    // owned and 1 null, 3 are shown and 3 placeholders fill the row.
    int shown = 0;
    for (const auto& stand : stands) {
        if (!stand)
            continue;
        const bool show = stand->TypeSku() != ShopItemType::none && !stand->IsOwned();
        stand->node().SetActive(show);
        if (show) {
            stand->ReInit();
            ++shown;
        }
    }
    ShowPlaceholders(placeholders, int(stands.size()), shown);
}

} // namespace

// The shop is set up again whenever the common items are drawn anew, and the row must not grow each time.
void MakePlaceholders(const Ref<Node>& defPlugTemplate, RefList<Node>& placeholders, std::size_t stands) {
    if (!defPlugTemplate)
        return;
    // Tops the list up instead of rebuilding it: for 6 stands the first call makes 6 copies and a
    // second call makes none.
    while (placeholders.size() < stands)
        placeholders.push_back(&Clone(*defPlugTemplate, defPlugTemplate->Parent()));
}

// With 6 tiles and 4 shown, placeholders 0 and 1 are on and the rest off; with all 6 shown every
// placeholder is off.
void ShowPlaceholders(const RefList<Node>& placeholders, int tiles, int shown) {
    for (std::size_t j = 0; j < placeholders.size(); ++j)
        if (placeholders[j])
            placeholders[j]->SetActive(shown < tiles && int(j) < tiles - shown);
}

void Map_PremiumShop_Stand::BindButtons() {
    Listen(But, &Map_PremiumShop_Stand::Press);
}

// The item is read at the press, not when the button is bound, so a stand given new data hands
// back the new item.
void Map_PremiumShop_Stand::Press() {
    if (_onBuy)
        _onBuy(TypeSku());
}

void Map_PremiumShop_Equipments_Car::Init(PremiumShopConfig::Car data, OnStandPress onBuy) {
    premShopCarData = data;
    SetOnBuy(std::move(onBuy));
}

// A car with no saved record counts as not owned, so its stand shows.
bool Map_PremiumShop_Equipments_Car::IsOwned() const {
    const auto* car = Progress::cars().GetCarInfo(premShopCarData.ID);
    return car && car->Buyed;
}

void Map_PremiumShop_Equipments_Car::ReInit() {
    ReInitStatLines(premShopCarData.ID);
    if (const auto* car = CarsData::Instance().GetCarData(premShopCarData.ID))
        SetLook(*this, car->Ico, car->Name);
}

// The maxima run over all cars, so that the lines of different stands share one scale. Turbo takes
// its first figure where the others take their last, because for turbo the high figure is the poor
// one.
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
    // The calls to front() and back() below need filled tables, so a car lacking any of the four
    // leaves its lines as they were.
    if (!data || data->HP.empty() || data->Speed.empty() || data->DamageEat.empty() || data->Turbo.empty())
        return;
    // A lower turbo figure is better, so the line shows how far below the worst of all cars it lies.
    const float offsetTurbo = _maxTurbo + 0.1f;
    // The saved level is held inside the table: with 5 figures, -1 becomes 0 and 7 becomes 4. No
    // saved record means level 0.
    const std::size_t level =
        std::min(std::size_t(saved ? std::max(saved->Turbo_Level, 0) : 0), data->Turbo.size() - 1);
    const auto& k = GameConstants::instance();
    InitStat(stat_HP, data->HP.front(), data->HP.back(), _maxHP, k.KoefArmor);
    // With a worst turbo of 5, a car at 5 gives about 0.1 and one at 3 about 2.1, so the added 0.1
    // keeps the worst car's line above zero.
    InitStat(stat_Turbo, offsetTurbo - data->Turbo[level], offsetTurbo - data->Turbo.back(), _maxTurbo, k.KoefTurbo);
    InitStat(stat_Handling, data->Speed.front(), data->Speed.back(), _maxSpeed, k.KoefHandling);
    InitStat(stat_EatDamage, data->DamageEat.front(), data->DamageEat.back(), _maxDamage, k.KoefDamage);
}

void Map_PremiumShop_Equipments_Equip::Init(PremiumShopConfig::Equipment data, OnStandPress onBuy) {
    equipmentData = data;
    SetOnBuy(std::move(onBuy));
}

bool Map_PremiumShop_Equipments_Equip::IsOwned() const {
    using Kind = Gadgets_GetInfos::Types;
    // The range test relies on the order of the enum: a kind added between Gadgets and Bombs is
    // looked up in GetBuyed, one outside them is not.
    if (equipmentData.Type < Kind::Gadgets || equipmentData.Type > Kind::Bombs)
        return false;
    return Gadgets_GetInfos::Instance().GetBuyed(equipmentData.Type, equipmentData.ID);
}

void Map_PremiumShop_Equipments_Equip::ReInit() {
    const auto& infos = Gadgets_GetInfos::Instance();
    SetLook(*this, infos.GetIco(equipmentData.Type, equipmentData.ID),
            infos.GetName(equipmentData.Type, equipmentData.ID));
}

// The order matters: ReInit reads each stand's item, so the stands are bound first, and the
// placeholders must exist before it can show them.
void Map_PremiumShop_Category_Cars::Init(OnStandPress onPremiumBuy) {
    _onPremiumBuy = std::move(onPremiumBuy);
    BindStands(cars, PremiumShopConfig::instance().CarsPremium, this, &Map_PremiumShop_Category_Cars::OnBuyCarPress);
    MakePlaceholders(defPlugTemplate, placeholders, cars.size());
    ReInit();
}

void Map_PremiumShop_Category_Cars::ReInit() {
    ShowUnowned(cars, placeholders);
}

// The stand is not hidden here; it goes at the next ReInit, once the car reads as owned.
void Map_PremiumShop_Category_Cars::OnBuyCarPress(ShopItemType type) {
    Log::Info("OnPremium Car BUY index {}", EnumName(type));
    GrantPremiumItem(type, _onPremiumBuy);
}

void Map_PremiumShop_Equipments::Init(OnStandPress onPremiumBuy) {
    _onPremiumBuy = std::move(onPremiumBuy);
    BindStands(Equipments, PremiumShopConfig::instance().EquipmentsPremium, this,
               &Map_PremiumShop_Equipments::OnBuyEquipPress);
    MakePlaceholders(defPlugTemplate, placeholders, Equipments.size());
    ReInit();
}

void Map_PremiumShop_Equipments::ReInit() {
    ShowUnowned(Equipments, placeholders);
}

void Map_PremiumShop_Equipments::OnBuyEquipPress(ShopItemType type) {
    Log::Info("OnPremium Equipment BUY index {}", EnumName(type));
    GrantPremiumItem(type, _onPremiumBuy);
}

} // namespace gm
