/*
 * Runs the garage's tier upgrade panel: a strip of tier buttons, the info and price of the
 * selected tier, and the purchase itself. Show stores the car and ReInit rebuilds everything from
 * its saved level, which is also the index of the next tier to buy. Pressing a tier moves
 * _currentUpgID and redraws info, price, button and stat bars, while UpgragePress pays for and
 * applies the next tier, then sets _currentUpgID back to the car's level. After a purchase the
 * strip changes in two steps: SetStates_Buts does the first part at once and MoveSelectionOn the
 * rest. _isReinit tells SetStates_Buts to do both together.
 */
#include "gameplay/garage/panels/garage_ui_upgrade.h"

#include <cctype>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/text/localization.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/widget.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/config/wired_items.h"
#include "gameplay/game/game.h"
#include "gameplay/garage/garage_anim.h"
#include "gameplay/garage/garage_controller.h"
#include "gameplay/garage/garage_ui.h"
#include "gameplay/garage/lowercase.h"
#include "gameplay/garage/panels/garage_ui_boxes.h"
#include "gameplay/garage/panels/garage_ui_markers_controller.h"
#include "gameplay/garage/panels/garage_ui_stats.h"
#include "gameplay/garage/tier_upgrade.h"
#include "gameplay/garage/top_pane_calls.h"
#include "gameplay/save/events_deficit_surplus_manager.h"
#include "gameplay/save/purse.h"
#include "gameplay/services/analytics_manager.h"
#include "gameplay/services/game_center.h"
#include "gameplay/shop/gift_boxes/gift_boxes_controller.h"
#include "gameplay/shop/gift_boxes/map_ui_gift_box_presentation.h"
#include "gameplay/shop/map_premium_shop.h"
#include "gameplay/shop/weekly_missions_manager.h"

namespace gm {
namespace {

using Type = CarsUpgrades::Type;

// Tint of a price the player can't cover.
constexpr Color kShort{1, 0, 0, 1};

void RefreshMarkers() {
    if (const Ref<Garage_UI_MarkersController> markers = GaragePanel(&Garage_UI::MarkersController))
        markers->ReInit();
}

// The same factors as the stat panel uses for its numbers, so a gain shown here is in the same
// units as the value shown there. Non-stat types would fall to the turbo factor, so callers sort
// them out first.
float Factor(Type type) {
    const GameConstants& k = GameConstants::instance();
    switch (type) {
    case Type::HP: return k.KoefArmor;
    case Type::DamageEat: return k.KoefDamage;
    case Type::Speed: return k.KoefHandling;
    default: return k.KoefTurbo;
    }
}

// Null marks an effect without a stat list, such as a slot or a gift box; GainText then returns an
// empty text.
const std::vector<float>* StatList(const CarsData::Car& car, Type type) {
    switch (type) {
    case Type::HP: return &car.HP;
    case Type::DamageEat: return &car.DamageEat;
    case Type::Speed: return &car.Speed;
    case Type::Turbo: return &car.Turbo;
    default: return nullptr;
    }
}

bool IsSlotUnlock(Type effect) {
    return effect == Type::GadgetSlotUnlock || effect == Type::RamSlotUnlock || effect == Type::TurretSlotUnlock ||
           effect == Type::DronSlotUnlock || effect == Type::BombSlotUnlock;
}

bool IsStat(Type type) {
    return type == Type::HP || type == Type::DamageEat || type == Type::Speed || type == Type::Turbo;
}

} // namespace

void Garage_UI_Upgrade_LevelsBut::OnEnable() {
    _presses.Listen(this, {{But, &Garage_UI_Upgrade_LevelsBut::Press}});
}

void Garage_UI_Upgrade_LevelsBut::Press() {
    if (OnPress)
        OnPress(ID);
}

// Called again for the same button whenever the strip is rebuilt, so it also clears what the
// previous car left. The id counts from 0 but the node name and the label count from 1: id 0
// becomes "tier_1" and shows 1.
void Garage_UI_Upgrade_LevelsBut::Init(int id, Action<int> onPress) {
    node().SetActive(true);
    ID = id;
    But->node().SetName("tier_" + ToText(id + 1));
    LevelText->SetText(ToText(id + 1));
    OnPress = std::move(onPress);
    Reset();
}

// The two SetState methods can only switch a flag on, so this is where unlocked and done are
// cleared.
void Garage_UI_Upgrade_LevelsBut::Reset() {
    StateAnimator->SetBool(garage_anim::kIsUnlocked, false);
    StateAnimator->SetBool(garage_anim::kIsDone, false);
    SetSelected(false);
}

void Garage_UI_Upgrade_LevelsBut::SetState_Unloked() {
    StateAnimator->SetBool(garage_anim::kIsUnlocked, true);
}

void Garage_UI_Upgrade_LevelsBut::SetState_Done() {
    StateAnimator->SetBool(garage_anim::kIsDone, true);
}

void Garage_UI_Upgrade_LevelsBut::SetSelected(bool selected) {
    SelectedAnimator->SetBool(garage_anim::kIsOn, selected);
}

// The tier's gain is the step between two neighbouring entries of the stat list. With HP values
// 100, 120 and 150, a factor of 1 and two HP effects up to and including this tier, k is 1, the
// step is 120 to 150 and the text is "+30".
std::string Garage_UI_Upgrade_UpgInfos::GainText(int carId, Type type, int upgId) {
    const CarsData::Car* data = CarsData::Instance().GetCarData(carId);
    const CarsUpgrades::Car* line = CarsUpgrades::instance().GetCarUpgrades(carId);
    const std::vector<float>* values = data != nullptr ? StatList(*data, type) : nullptr;
    if (values == nullptr || values->empty() || line == nullptr)
        return {};
    const int k = tier_upgrade::CountEffects(*line, type, upgId) - 1;
    // More effects on the line than steps in the list is a configuration error. It is logged, both
    // indexes are clamped to the last entry, and the text becomes "+0".
    if (k + 1 >= std::ssize(*values))
        Log::Error("indexUpgByTier > maxIndexUpgByTier");
    const float current = (*values)[static_cast<std::size_t>(tier_upgrade::ClampedIndex(k, values->size()))];
    const float expected = (*values)[static_cast<std::size_t>(tier_upgrade::ClampedIndex(k + 1, values->size()))];
    int gain = static_cast<int>(std::nearbyint((expected - current) * Factor(type)));
    if (type == Type::Turbo)
        gain = std::abs(gain); // a smaller turbo value is the better one
    return "+" + ToText(gain);
}

void Garage_UI_Upgrade_UpgInfos::OffAllStats() {
    for (const StatsInfo& info : StatsInfos)
        info.Container->SetActive(false);
}

// Switches containers on but not off, except for the none type, so SetStats clears them before it
// goes through a tier's effects.
void Garage_UI_Upgrade_UpgInfos::SetStatInfo(Type type, int upgId) {
    // The none effect replaces the tier number that SetStats has just written with the "FULL"
    // text.
    if (type == Type::none) {
        OffAllStats();
        Level_Text->SetKey("FULL");
        return;
    }
    const Ref<Garage_Controller> garage = Garage_Controller::Instance();
    const int carId = garage ? garage->CurrentCarID : 0;
    for (const StatsInfo& info : StatsInfos) {
        if (info.Type != type)
            continue;
        info.Container->SetActive(true);
        // Slot and gift box containers may have a text too, but a number is written for the four
        // stats alone.
        if (info.PointsText && IsStat(type))
            info.PointsText->SetText(GainText(carId, type, upgId));
    }
}

// An unknown car or a tier outside the line leaves the info as it was. For the panel's place among
// its siblings: with the panel at 5 and the button at 2 it goes to 3; with the panel at 1 and the
// button at 4, the button drops to 3 and the panel goes to 4. Both end up right after the button.
// A negative buttonIndex leaves the panel in place.
void Garage_UI_Upgrade_UpgInfos::SetStats(int carId, int upgId, int buttonIndex) {
    const CarsUpgrades::Car* line = CarsUpgrades::instance().GetCarUpgrades(carId);
    if (line == nullptr || upgId < 0 || upgId >= std::ssize(line->Upgrades))
        return;
    Level_Text->SetText(ToText(upgId + 1));
    OffAllStats();
    SetUpgradeRank(line->GetRankUpg(upgId));
    for (const Type effect : line->GetUpgrade(upgId))
        SetStatInfo(effect, upgId);
    const Progress::Cars::Car* car = Progress::cars().GetCarInfo(carId);
    const int bought = car != nullptr ? car->ActiveLevel_Upgrade : 0;
    // The next tier counts as unlocked but not done. With three bought, tiers 0 to 3 are unlocked
    // and 0 to 2 are done.
    PointerAnimator->SetBool(garage_anim::kIsUnlocked, upgId <= bought);
    PointerAnimator->SetBool(garage_anim::kIsDone, upgId < bought);
    // Taking the panel out first moves every later sibling one place down.
    if (Panel && buttonIndex >= 0)
        Panel->SetSiblingIndex(Panel->SiblingIndex() > buttonIndex ? buttonIndex + 1 : buttonIndex);
}

// The rank a tier raises the car to has no picture yet, so the info never shows it.
void Garage_UI_Upgrade_UpgInfos::SetUpgradeRank(int /*rank*/) {
    if (ImgRankUpgrade)
        ImgRankUpgrade->node().SetActive(false);
}

void Garage_UI_Upgrade_Item_Resource::ReInit(const std::string& text, bool redState) {
    node().SetActive(true);
    // The label's own tint is saved once, before the first change. Reading it on a later call
    // could pick up the red and make that the normal colour.
    if (!_defColor)
        _defColor = Text->Tint;
    Text->SetText(text);
    Text->Tint = redState ? kShort : *_defColor;
    Animator->SetBool(garage_anim::kIsOn, redState);
}

void Garage_UI_Upgrade_Item_Resource::SetCanvasGroup_Alpha(float alpha) {
    if (CanvasGr)
        CanvasGr->Alpha = alpha;
}

void Garage_UI_Upgrade_Item_Card::ReInit(const std::string& picture, int needCards, bool redState) {
    ReInit(ToText(needCards), redState);
    imgCard->SetSprite(picture);
}

// The resource price belongs to the given tier, but the card price is asked of the car, without a
// tier, so selecting another tier doesn't change it.
void Garage_UI_Upgrade_Prices::SetStats(int carId, int upgId) {
    const CarsUpgrades::Car* line = CarsUpgrades::instance().GetCarUpgrades(carId);
    const Progress::Cars::Car* car = Progress::cars().GetCarInfo(carId);
    if (line == nullptr || car == nullptr || upgId < 0 || upgId >= std::ssize(line->Upgrades))
        return;
    _carID = carId;
    _price = line->GetUpgradePrices(upgId);
    _countNeedCards = car->GetCardPriceUpgrade();
    SetInfo();
}

// Shows either the resource price or the card price. Everything is hidden first because the
// previous tier may have asked for other resources.
void Garage_UI_Upgrade_Prices::SetInfo() {
    for (const Ref<Garage_UI_Upgrade_Item_Resource>& item :
         {ItmRes_Alloy, ItmRes_Chems, ItmRes_Energycell, ItmRes_Electronics, ItmRes_Rubies})
        item->node().SetActive(false);
    itmCard->node().SetActive(false);
    // The car's record is read here rather than kept: a restored save replaces it.
    const Progress::Cars::Car* car = Progress::cars().GetCarInfo(_carID);
    const CarsData::Car* data = CarsData::Instance().GetCarData(_carID);
    if (car == nullptr || data == nullptr)
        return;
    const bool cardsShort = car->UpgradeCards_Count < _countNeedCards;
    // With a card price of 5, a car holding 3 shows its resource price and one holding 5 shows the
    // card price. A car listed in kCardOnlyCars shows the card price either way, in red while
    // cards are short.
    if (cardsShort && std::ranges::count(wired::kCardOnlyCars, _carID) == 0) {
        // Items and amounts are matched by index, so this order must follow the order in which
        // Amounts returns them.
        const Ref<Garage_UI_Upgrade_Item_Resource> items[] = {ItmRes_Alloy, ItmRes_Chems, ItmRes_Energycell,
                                                              ItmRes_Electronics, ItmRes_Rubies}; // as kCoins
        const auto amounts = Amounts(_price, Progress::game());
        for (size_t i = 0; i < amounts.size(); ++i) {
            // A resource the tier doesn't ask for stays hidden.
            if (amounts[i].Asked > 0)
                items[i]->ReInit(ToText(amounts[i].Asked), amounts[i].Short());
        }
        return;
    }
    itmCard->ReInit(data->CardUpgIco, _countNeedCards, cardsShort);
}

// Shows the card counter while the car has both a tier left and at least one card; otherwise it
// hides it. isPressed means the call follows a purchase with cards, and the hiding is then
// delayed.
void Garage_UI_Upgrade_CardsUpg::Init(int carId, bool isPressed) {
    const Progress::Cars::Car* car = Progress::cars().GetCarInfo(carId);
    const CarsData::Car* data = CarsData::Instance().GetCarData(carId);
    if (car == nullptr || data == nullptr)
        return;
    const int held = car->UpgradeCards_Count;
    const int price = car->GetCardPriceUpgrade();
    if (tier_upgrade::HasTierLeft(carId) && held > 0) {
        Panel->SetActive(true);
        Arrow_Obj->SetActive(held >= price);
        ShowCards(data->CardUpgIco, held);
        if (SliderBar)
            SliderBar->SetFillAmount(static_cast<float>(held) / static_cast<float>(price));
        for (const Ref<Label>& text : {CutentCards_Bottom, CutentCards_Top}) {
            if (text)
                text->SetText(ToText(held) + _slash + ToText(price));
        }
    } else if (isPressed) {
        // The delay grows by 0.3 seconds a card up to four cards: a price of 2 waits 0.6 seconds,
        // and a price of 10 waits 1.2.
        StartRoutine(HideLater(static_cast<float>(std::min(price, 4)) * 0.3f));
    } else {
        Panel->SetActive(false);
    }
}

// One picture is lit for each card held, as far as the pictures go. With four pictures, three
// cards light three of them, and six cards light all four plus Card4plas for the remainder.
void Garage_UI_Upgrade_CardsUpg::ShowCards(const std::string& card, int held) {
    if (Face)
        Face->SetSprite(card);
    for (std::size_t i = 0; i < Cards.size(); ++i) {
        Cards[i]->node().SetActive(static_cast<int>(i) < held);
        Cards[i]->SetSprite(card);
    }
    for (const Ref<Picture>& face : CardsLoaderFaces)
        face->SetSprite(card);
    if (Card4plas)
        Card4plas->SetActive(held > std::ssize(Cards));
}

Routine Garage_UI_Upgrade_CardsUpg::HideLater(float seconds) {
    co_await Seconds(seconds);
    Panel->SetActive(false);
}

// The grey buttons are listened to as well: pressing one doesn't buy, but selects the next tier
// and opens the shop.
void Garage_UI_Upgrade::OnEnable() {
    _presses.Listen(this, {{Equipment_But, &Garage_UI_Upgrade::EquipmentPress},
                           {Upgrade_But, &Garage_UI_Upgrade::UpgragePress},
                           {BtnUpgradeByCards, &Garage_UI_Upgrade::UpgrageCardsPress},
                           {Upgrade_Gray_But, &Garage_UI_Upgrade::UpgrageUnActive_ByResources_Press},
                           {BtnUpgradeByCards_UnActive, &Garage_UI_Upgrade::UpgrageUnActive_ByCards_Press}});
}

void Garage_UI_Upgrade::Init(Action<CategrEnum::Types> onCategory, Action<int> onCarBuyPress,
                             Action<int> onUpgradeTierPress) {
    OnCategory = std::move(onCategory);
    OnCarBuyPress = std::move(onCarBuyPress); // kept, though no control of this panel buys a car
    OnUpgradeTierPress = std::move(onUpgradeTierPress);
}

void Garage_UI_Upgrade::Show(int carId) {
    ShowAnimator->SetBool(garage_anim::kIsOn, true);
    // Set before ReInit, since everything ReInit calls reads the car from here.
    _activeCarID = carId;
    ReInit();
}

void Garage_UI_Upgrade::Hide() {
    ShowAnimator->SetBool(garage_anim::kIsOn, false);
}

int Garage_UI_Upgrade::TierCount() const {
    return tier_upgrade::TierCount(_activeCarID);
}

// The order matters. CreateButs sets _currentUpgID, which the button state and the final scroll
// use, and _isReinit has to be set before it so that the strip is drawn in its settled state.
void Garage_UI_Upgrade::ReInit() {
    _isReinit = true;
    CreateButs();
    // Run before SetUpgradeButState, which overrides the result when the car has a tier left. When
    // it has none, SetUpgradeButState returns early and the grey button chosen here stays.
    ReInitUpgradeButton();
    Equipment_But->node().SetActive(Progress::cars().IsOwned(_activeCarID));
    Cards->Init(_activeCarID, false);
    top_pane::RefreshCounters();
    SetUpgradeButState();
    if (const Ref<Garage_UI_Stats> stats = GaragePanel(&Garage_UI::Stats)) {
        const Progress::Cars::Car* car = Progress::cars().GetCarInfo(_activeCarID);
        // The level is also the index of the next tier, so the next-value bars show the car as it
        // would be after one more purchase.
        stats->ReInitStatLines(_activeCarID, car != nullptr ? car->ActiveLevel_Upgrade : 0);
    }
    RefreshMarkers();
    ScrollToTierByIndex(_currentUpgID, true);
}

// Buttons are pooled: old ones are hidden first, as this car may have fewer tiers than the last,
// and more are cloned from the first when needed. The strip must therefore start with one button.
void Garage_UI_Upgrade::CreateButs() {
    for (const Ref<Garage_UI_Upgrade_LevelsBut>& button : UpgradeButs)
        button->node().SetActive(false);
    const int count = TierCount();
    for (int i = 0; i < count; ++i) {
        if (std::ssize(UpgradeButs) < i + 1)
            UpgradeButs.push_back(Clone(UpgradeButs.front()->node(), UpgradeButs.front()->node().Parent())
                                      .Get<Garage_UI_Upgrade_LevelsBut>());
        UpgradeButs[static_cast<std::size_t>(i)]->Init(i, Bind(this, &Garage_UI_Upgrade::UpgrageLevelPress));
    }
    const Progress::Cars::Car* car = Progress::cars().GetCarInfo(_activeCarID);
    // With three tiers bought this is 3, the index of the fourth tier and the first one still to
    // buy.
    _currentUpgID = car != nullptr ? car->ActiveLevel_Upgrade : 0;
    SetStates_Buts();
}

// The index isn't checked, so callers keep it between 0 and TierCount() - 1.
Garage_UI_Upgrade_LevelsBut& Garage_UI_Upgrade::TierButton(int tier) const {
    return *UpgradeButs[static_cast<std::size_t>(tier)];
}

// Tiers before the next are done and the next is selected, with its info beside it; with all bought the last stays
// selected. After an upgrade the tier just bought and the next one are left to the end of the info's shrinking, so
// that the info leaves its old place before the selection moves on.
void Garage_UI_Upgrade::SetStates_Buts() {
    const int count = TierCount();
    const int next = _currentUpgID;
    if (count == 0)
        return;
    // With all tiers bought, next is one past the last button, so there is no next tier to select
    // and the last one is shown instead.
    if (next >= count) {
        for (int i = 0; i < count; ++i) {
            TierButton(i).SetState_Unloked();
            TierButton(i).SetState_Done();
            TierButton(i).SetSelected(i == count - 1);
        }
        ShowTier(count - 1);
        return;
    }
    // With next at 3 after a purchase, tiers 0 to 2 are unlocked but only 0 and 1 are marked done
    // here; tier 2 is marked by MoveSelectionOn.
    for (int i = 0; i < next; ++i) {
        TierButton(i).SetState_Unloked();
        TierButton(i).SetSelected(false);
        if (i < next - 1)
            TierButton(i).SetState_Done();
    }
    // On a rebuild there is no shrinking to wait for, so the steps of MoveSelectionOn are done at
    // once.
    if (_isReinit) {
        if (next > 0)
            TierButton(next - 1).SetState_Done();
        TierButton(next).SetState_Unloked();
        TierButton(next).SetSelected(true);
        UpgInfos->SetStats(_activeCarID, next, TierButton(next).node().SiblingIndex());
        _isReinit = false;
    }
    // The price doesn't wait for the info: it changes to the next tier straight after a purchase
    // as well.
    Prices->SetStats(_activeCarID, next);
}

// The info has shrunk away beside the tier just bought: the selection moves on, and the info with it.
void Garage_UI_Upgrade::MoveSelectionOn() {
    const int count = TierCount();
    const int next = _currentUpgID;
    // Nothing comes before the first tier, and the second test keeps next - 1 within the strip.
    if (next > 0 && next - 1 < count) {
        TierButton(next - 1).SetSelected(false);
        TierButton(next - 1).SetState_Done();
    }
    // When the tier just bought was the last, the lines above have deselected it, so it is
    // selected again here and the info stays where it is.
    if (next >= count && count > 0) {
        TierButton(count - 1).SetSelected(true);
    } else if (next < count) {
        TierButton(next).SetState_Unloked();
        TierButton(next).SetSelected(true);
        UpgInfos->SetStats(_activeCarID, next, TierButton(next).node().SiblingIndex());
    }
}

void Garage_UI_Upgrade::ShowTier(int tier) {
    UpgInfos->SetStats(_activeCarID, tier, TierButton(tier).node().SiblingIndex());
    Prices->SetStats(_activeCarID, tier);
}

// Exactly one of the four buttons is visible after this call: card picks the pair, active picks
// the live or the grey one of it.
void Garage_UI_Upgrade::ActiveUpgradesButton(bool active, bool card) {
    Upgrade_But->node().SetActive(!card && active);
    Upgrade_Gray_But->node().SetActive(!card && !active);
    BtnUpgradeByCards->node().SetActive(card && active);
    BtnUpgradeByCards_UnActive->node().SetActive(card && !active);
}

// Chooses the button from what the player can pay with now. A car not owned gets the grey resource
// button, and a car with no tier left keeps the button it has.
void Garage_UI_Upgrade::SetUpgradeButState() {
    if (!Progress::cars().IsOwned(_activeCarID)) {
        ActiveUpgradesButton(false, false);
        return;
    }
    if (!tier_upgrade::HasTierLeft(_activeCarID))
        return;
    const bool cards = tier_upgrade::CardsSuffice(_activeCarID);
    // Cards come before resources. If they suffice, the live card button is shown even when
    // resources would do too; a cards-only car without enough of them gets the grey card button.
    if (tier_upgrade::CardsOnly(_activeCarID) || cards) {
        ActiveUpgradesButton(cards, true);
        return;
    }
    const CarsUpgrades::Car* line = CarsUpgrades::instance().GetCarUpgrades(_activeCarID);
    const Progress::Cars::Car* car = Progress::cars().GetCarInfo(_activeCarID);
    ActiveUpgradesButton(line != nullptr && line->IsEnoughResources(car->ActiveLevel_Upgrade), false);
}

// Looks at resources alone and picks from the resource pair, even when cards would pay. It is live
// only while the selected tier is the very next one. Callers that need the card buttons follow it
// with SetUpgradeButState.
void Garage_UI_Upgrade::ReInitUpgradeButton() {
    const Progress::Cars::Car* car = Progress::cars().GetCarInfo(_activeCarID);
    const CarsUpgrades::Car* line = CarsUpgrades::instance().GetCarUpgrades(_activeCarID);
    const bool live = car != nullptr && line != nullptr && car->Buyed && tier_upgrade::HasTierLeft(_activeCarID) &&
                      _currentUpgID == car->ActiveLevel_Upgrade && line->IsEnoughResources(car->ActiveLevel_Upgrade);
    ActiveUpgradesButton(live, false);
}

// Selects a tier to look at without buying it. _currentUpgID may then differ from the car's level
// until the next rebuild or purchase.
void Garage_UI_Upgrade::UpgrageLevelPress(int id) {
    _currentUpgID = id;
    const int count = TierCount();
    for (int i = 0; i < count; ++i)
        UpgradeButs[static_cast<std::size_t>(i)]->SetSelected(i == id);
    ShowTier(id);
    SetUpgradeButState();
    // The next-value bars count tiers 0 to id, so pressing the fifth tier (id 4) shows the car
    // with five tiers, whatever it has now.
    if (const Ref<Garage_UI_Stats> stats = GaragePanel(&Garage_UI::Stats))
        stats->ReInitStatLines(_activeCarID, id);
}

void Garage_UI_Upgrade::EquipmentPress() {
    if (OnCategory)
        OnCategory(CategrEnum::Types::slots);
}

// Leads to the shop section that sells what was missing.
void Garage_UI_Upgrade::OnUpgradeFailed(bool isUpgradeByCards) {
    top_pane::OpenShop(isUpgradeByCards ? Map_PremiumShop::Sections::cards : Map_PremiumShop::Sections::resources);
}

bool Garage_UI_Upgrade::TryUnlockSlotBySlots(Progress::Cars::Car::Slots& slots) {
    return tier_upgrade::UnlockFirstSlot(slots);
}

// Buys the next tier, whichever one is selected, by cards or resources as PayNextTier decides.
// Payment comes first, then the tier is applied, and the display follows from the changed record.
void Garage_UI_Upgrade::UpgragePress() {
    if (Progress::game().isSkippedTutorial)
        AnalyticsManager::TryLogEventIfUnique(EventCategoty::tutorial_flow, EventAction::tutorial_skipped,
                                              "03_btn_upgrade_car");
    const int carId = Progress::game().CurrentCarId;
    Progress::Cars::Car* car = Progress::cars().GetCarInfo(carId);
    const CarsData::Car* data = CarsData::Instance().GetCarData(carId);
    // A purchase needs the shown car to be the driven one, so pressing the button while looking at
    // another car changes nothing in the save.
    if (car != nullptr && data != nullptr && carId == _activeCarID && tier_upgrade::HasTierLeft(carId)) {
        // Tier and card price are read before payment because the level moves on below, while the
        // event, the card animation and the gains all concern the tier just bought.
        const int tier = car->ActiveLevel_Upgrade;
        const int cardPrice = car->GetCardPriceUpgrade();
        bool cards = false;
        if (!tier_upgrade::PayNextTier(carId, cards)) {
            OnUpgradeFailed(tier_upgrade::CardsOnly(carId));
        } else {
            AnalyticsManager::LogEvent(EventCategoty::car_upgrade, Lowercase(data->Name), "tier " + ToText(tier + 1));
            WeeklyMissions_Manager::Instance().AddMissionAction(WeeklyMissions_Manager::Type::Upgrades, 1);
            GameCenter::OnUpgradeCar(1);
            if (const Ref<Garage_Controller> garage = Garage_Controller::Instance())
                garage->IsLastUpgrade_Cards = cards;
            if (cards) {
                // The number is set before the trigger so that the animation starts with the right
                // count of cards.
                CardsAnimator->SetInt(garage_anim::kCardNum, cardPrice);
                CardsAnimator->SetTrigger(garage_anim::kIsOn);
            }
            tier_upgrade::ApplyNextTier(carId);
            top_pane::RefreshCounters(); // the price leaves the counters at once
            // Has to follow ApplyNextTier: the pips are redrawn from the car's record, where the
            // new slot must already be open. It gets the old level, which is the index of the tier
            // just bought.
            ShowTierGains(carId, tier);
            if (const Ref<Map_PremiumShop> shop = Map_PremiumShop::Instance())
                shop->OnUpgradeCar(carId);
            EventsDeficitSurplusManager::OnUpgradeCar(carId);
            // Brings the selection back to the next tier, even if the player had pressed another
            // one before buying.
            _currentUpgID = car->ActiveLevel_Upgrade;
            SetStates_Buts();
            if (OnUpgradeTierPress)
                OnUpgradeTierPress(carId);
        }
    }
    // Done after a failed or refused purchase as well, so the button and markers match the save
    // whatever happened.
    ReInitUpgradeButton();
    RefreshMarkers();
    if (car != nullptr)
        ScrollToTierByIndex(SlideIndexAfterUpgrade(car->ActiveLevel_Upgrade), false);
}

// What the player sees of a tier's gains at once: a slot opened lights its pip beside the car, and a box shows it
// dropping in and puts it in the gifts' queue.
void Garage_UI_Upgrade::ShowTierGains(int carId, int tier) {
    using Type = CarsUpgrades::Type;
    const CarsUpgrades::Car* line = CarsUpgrades::instance().GetCarUpgrades(carId);
    const Ref<Garage_UI> ui = Garage_Controller::Part(&Garage_Controller::UI);
    if (line == nullptr || tier < 0 || tier >= std::ssize(line->Upgrades))
        return;
    for (const Type effect : line->GetUpgrade(tier)) {
        if (IsSlotUnlock(effect) && ui && ui->Stats && ui->Stats->SlotsLines)
            ui->Stats->SlotsLines->Init(carId);
        // Past this point the effect is a golden or a silver box.
        if (effect != Type::GiftBox_Golden && effect != Type::GiftBox_Silver)
            continue;
        if (const Ref<GiftBoxesController> row = GiftBoxesController::Instance())
            row->ReInit();
        if (ui && ui->giftBox_Presentation)
            ui->giftBox_Presentation->Show(effect == Type::GiftBox_Golden
                                               ? Map_UI_GiftBox_Presentation::BoxType::Golden
                                               : Map_UI_GiftBox_Presentation::BoxType::Silver);
        if (ui && ui->Boxes)
            ui->Boxes->ReInit(0); // the gifts and their unlock panel
    }
}

// UpgragePress ends by choosing a resource button, so SetUpgradeButState comes last to bring the
// right card or resource button back. Passing true to Cards delays hiding the counter if the last
// card was spent.
void Garage_UI_Upgrade::UpgrageCardsPress() {
    UpgragePress();
    Cards->Init(_activeCarID, true);
    SetUpgradeButState();
}

// Returns to the next tier before opening the shop, so the price shown behind it is the one the
// player is short of. A car with no tier left does nothing.
void Garage_UI_Upgrade::UpgrageUnActive_ByResources_Press() {
    if (!tier_upgrade::HasTierLeft(_activeCarID))
        return;
    UpgrageLevelPress(Progress::cars().GetCarInfo(_activeCarID)->ActiveLevel_Upgrade);
    OnUpgradeFailed(false);
}

// The same as for resources, but the shop opens at its cards.
void Garage_UI_Upgrade::UpgrageUnActive_ByCards_Press() {
    if (!tier_upgrade::HasTierLeft(_activeCarID))
        return;
    UpgrageLevelPress(Progress::cars().GetCarInfo(_activeCarID)->ActiveLevel_Upgrade);
    OnUpgradeFailed(true);
}

// The strip holds eleven tiers in view: when fewer than ten follow the next tier, the slide stops where the last eleven
// stand, or on the first tier of a shorter strip.
int Garage_UI_Upgrade::SlideIndexAfterUpgrade(int next) const {
    // With 20 tiers, next 5 gives 5, while next 15 gives 9, where tiers 9 to 19 fill the view.
    // With 8 tiers, next 2 gives 0, as the difference of -3 is raised to zero.
    const int buttons = TierCount();
    return next + kTiersInView - 1 > buttons ? std::max(buttons - kTiersInView, 0) : next;
}

// Past the last tier the last one is brought in.
float Garage_UI_Upgrade::StripTarget(int index) const {
    // After the last purchase the index equals the tier count: with 10 tiers, index 10 becomes 9.
    const int shown = std::min(index, TierCount() - 1);
    // The strip moves left by the button's own x, which brings that button to kReferenceX: a
    // button at 600 gives kReferenceX - 600.
    return kReferenceX - UpgradeButs[static_cast<std::size_t>(shown)]->node().Get<Widget>()->Position().x;
}

} // namespace gm
