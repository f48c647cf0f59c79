/*
 * Fills the garage's stat panel for one car from its configured lists and its saved progress.
 * ReInitStatLines finds the top values over the whole car list, then hands each of the four lines
 * a current value, a next value, the car's own maximum and the overall one, from which the line
 * works out its text, bar fill and width. Next values are worked out in the TuningCar state and
 * are zero otherwise. Turbo runs opposite to the other stats, so it is flipped through
 * _offsetTurbo, which must be set before any turbo value is worked out. Slot pips are filled
 * separately, by Show.
 */
#include "gameplay/garage/panels/garage_ui_stats.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/widget.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/config/cars_upgrades.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/game/game.h"
#include "gameplay/garage/garage_anim.h"
#include "gameplay/garage/tier_upgrade.h"
#include "gameplay/save/progress_cars.h"

namespace gm {
namespace {

using Type = CarsUpgrades::Type;

// The stat list's entry at that level, the last one past its end.
float At(const std::vector<float>& values, int index) {
    if (values.empty())
        return 0;
    return values[static_cast<std::size_t>(tier_upgrade::ClampedIndex(index, values.size()))];
}

float Last(const std::vector<float>& values) {
    return values.empty() ? 0 : values.back();
}

// Everything is hidden first because the row may hold more pips than this car has slots: with five
// pips and three slots, the last two stay hidden.
void FillPips(std::vector<Ref<Garage_UI_Stats_Slot>>& pips, Progress::Cars::Car::Slots& slots) {
    for (const Ref<Garage_UI_Stats_Slot>& pip : pips)
        pip->node().SetActive(false);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // The row grows by cloning its first pip under the same parent, so it needs one pip to
        // begin with. Clones stay in the row and are reused for the next car.
        if (pips.size() < i + 1)
            pips.push_back(Clone(pips.front()->node(), pips.front()->node().Parent()).Get<Garage_UI_Stats_Slot>());
        pips[i]->Init(slots[i].IsActive, slots[i].Gadget_ID);
    }
}

} // namespace

void Garage_UI_Stats_Stat::OnEnable() {
    const Ref<Node> parent = Slider_Current ? Slider_Current->node().Parent() : nullptr;
    _parentTranform = parent ? parent->Get<Widget>() : nullptr;
    // Once the line has narrowed its bars their width is no longer the full one: reading it again on the next
    // enable would shrink them a little more each time the panel comes back.
    if (_parentTranform && !_isNarrowed)
        _maxWidth = _parentTranform->Width();
}

// The parent's width compares cars, while the fill compares levels of this car. With a full width
// of 300, an own maximum of 50 and an overall one of 100, the parent becomes 150 wide and a stat
// of 25 fills half of it. koef scales the printed number alone.
void Garage_UI_Stats_Stat::Init(float stat, float nextValue, float maxValue, float maxValueByAllCar, float koef) {
    if (_parentTranform && maxValueByAllCar > 0) {
        _parentTranform->SetSize({_maxWidth * maxValue / maxValueByAllCar, _parentTranform->Height()});
        _isNarrowed = true;
    }
    if (Stat_Text)
        Stat_Text->SetText(ToText(static_cast<int>(std::nearbyint(stat * koef))));
    // A zero maximum gives an empty bar instead of a division by zero.
    const float share = maxValue > 0 ? stat / maxValue : 0;
    Slider_Current->SetFillAmount(share);
    if (Slider_Next)
        Slider_Next->SetFillAmount(maxValue > 0 ? nextValue / maxValue : 0);
}

void Garage_UI_Stats_Slot::Init(bool isActive, int id) {
    node().SetActive(true);
    StateAnimator->SetBool(garage_anim::kIsUnlocked, isActive);
    // An id of zero or below counts as nothing equipped.
    StateAnimator->SetBool(garage_anim::kIsEquiped, id > 0);
}

void Garage_UI_Stats_SlotsLines::Init(int carId) {
    Progress::Cars::Car* car = Progress::cars().GetCarInfo(carId);
    if (car == nullptr)
        return;
    FillPips(Gadgets, car->GetGadgets());
    FillPips(Rams, car->GetRams());
    FillPips(Turrets, car->GetGuns());
    FillPips(Drones, car->GetDrones());
}

void Garage_UI_Stats::Show(int carId) {
    ShowAnimator->SetBool(garage_anim::kIsOn, true);
    if (SlotsLines)
        SlotsLines->Init(carId);
}

void Garage_UI_Stats::Hide() {
    ShowAnimator->SetBool(garage_anim::kIsOn, false);
}

void Garage_UI_Stats::ReInitStatLines(int carId) {
    const Progress::Cars::Car* car = Progress::cars().GetCarInfo(carId);
    ReInitStatLines(carId, car != nullptr ? car->ActiveLevel_Upgrade : 0);
}

void Garage_UI_Stats::ReInitCardsCount(int carId) {
    if (const Progress::Cars::Car* car = Progress::cars().GetCarInfo(carId))
        Cards_Count->SetText(ToText(car->UpgradeCards_Count));
}

// currentTierIndex affects the next values alone; the current ones come from the car's own level
// fields.
void Garage_UI_Stats::ReInitStatLines(int carId, int currentTierIndex) {
    _maxHP = _maxDamage = _maxSpeed = _maxTurbo = 0;
    for (const CarsData::Car& each : CarsData::Instance().Cars) {
        _maxHP = std::max(_maxHP, Last(each.HP));
        _maxDamage = std::max(_maxDamage, Last(each.DamageEat));
        _maxSpeed = std::max(_maxSpeed, Last(each.Speed));
        // Turbo improves as it falls, so its first entry is taken here where the other stats take
        // their last.
        _maxTurbo = std::max(_maxTurbo, each.Turbo.empty() ? 0.f : each.Turbo.front());
    }
    const CarsData::Car* data = CarsData::Instance().GetCarData(carId);
    const Progress::Cars::Car* car = Progress::cars().GetCarInfo(carId);
    if (data == nullptr || car == nullptr)
        return;
    Cards_Ico->SetSprite(data->CardUpgIco);
    Cards_Count->SetText(ToText(car->UpgradeCards_Count));
    CarName_Text->SetKey(data->Name);
    CarLevel_Text->SetText(ToText(car->ActiveLevel_Upgrade));
    for (std::size_t i = 0; i < TierLights.size(); ++i)
        TierLights[i]->SetActive(static_cast<int>(i) < car->ActiveLevel_Upgrade);

    // The extra 0.1 keeps the flipped value of the largest turbo above zero. With a largest turbo
    // of 5 the offset is 5.1, so 5 becomes 0.1 and 3 becomes 2.1, and the better value gets the
    // longer bar. UpdateNextUpgradeStats reads the offset, so it has to be set first.
    _offsetTurbo = _maxTurbo + 0.1f;
    // The + 1 makes the given tier count as bought: index 2 passes 3, and the effects of tiers 0
    // to 2 are counted.
    if (Game::currentGarageState == Game::GarageState::TuningCar)
        UpdateNextUpgradeStats(carId, currentTierIndex + 1);
    else
        _nextValueHP = _nextValueDamage = _nextValueSpeed = _nextValueTurbo = 0;

    const GameConstants& k = GameConstants::instance();
    ArmorStat->Init(At(data->HP, car->HP_Level), _nextValueHP, Last(data->HP), _maxHP, k.KoefArmor);
    HandlingStat->Init(At(data->Speed, car->Speed_Level), _nextValueSpeed, Last(data->Speed), _maxSpeed,
                       k.KoefHandling);
    DamageStat->Init(At(data->DamageEat, car->DamageEat_Level), _nextValueDamage, Last(data->DamageEat), _maxDamage,
                     k.KoefDamage);
    TurboStat->Init(_offsetTurbo - At(data->Turbo, car->Turbo_Level), _nextValueTurbo, _offsetTurbo - Last(data->Turbo),
                    _maxTurbo, k.KoefTurbo);
}

// The values after tiers 0..tierIndex-1, counted on the tier line and kept within the stat lists.
void Garage_UI_Stats::UpdateNextUpgradeStats(int carId, int tierIndex) {
    Log::Info("Tier Index {}", tierIndex);
    const CarsData::Car* data = CarsData::Instance().GetCarData(carId);
    const CarsUpgrades::Car* line = CarsUpgrades::instance().GetCarUpgrades(carId);
    if (data == nullptr || line == nullptr)
        return;
    const int last = tierIndex - 1;
    // The number of matching effects is the index into the stat list: two HP effects among the
    // counted tiers give HP entry 2. With no tier counted the index is 0, the value before any
    // upgrade.
    const auto count = [&](Type type) { return last < 0 ? 0 : tier_upgrade::CountEffects(*line, type, last); };
    _nextValueHP = At(data->HP, count(Type::HP));
    _nextValueDamage = At(data->DamageEat, count(Type::DamageEat));
    _nextValueSpeed = At(data->Speed, count(Type::Speed));
    _nextValueTurbo = _offsetTurbo - At(data->Turbo, count(Type::Turbo));
}

} // namespace gm
