#pragma once

#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/ui/controls/presses.h"
#include "gameplay/config/cars_upgrades.h"
#include "gameplay/config/prices.h"
#include "gameplay/garage/categr_enum.h"
#include "gameplay/save/progress_cars.h"

namespace gm {

class Animator;
class Button;
class Label;
class Picture;
class ScrollView;
class Widget;
class WidgetGroup;

// One tier of the strip.
class Garage_UI_Upgrade_LevelsBut : public Component {
public:
    int ID = 0;
    Ref<Animator> StateAnimator;    // "is_UNLOCKED", "is_DONE"
    Ref<Animator> SelectedAnimator; // "is_ON"
    Ref<Button> But;
    Ref<Label> LevelText;
    Ref<Node> Marker;

    void Init(int id, Action<int> onPress);
    void SetState_Unloked();
    void SetState_Done();
    void SetSelected(bool selected);
    void Reset();

private:
    void OnEnable() override;
    void OnDisable() override { _presses.Clear(); }
    Presses _presses{Presses::LetGo::Own};
    void Press();

    Action<int> OnPress;
};

// The gains of the selected tier.
class Garage_UI_Upgrade_UpgInfos : public Component {
public:
    struct StatsInfo {
        CarsUpgrades::Type Type = CarsUpgrades::Type::none;
        Ref<Node> Container;
        Ref<Label> PointsText;
    };

    Ref<Node> Panel;               // stands in the strip after the tier it tells of; shrinks while the strip moves
    float PanelWidth = 0;          // its width in the strip at full size
    Ref<Animator> PointerAnimator; // "is_UNLOCKED", "is_DONE"
    Ref<Label> Level_Text;
    std::vector<StatsInfo> StatsInfos;
    // The car's rank and the one a tier raises it to. The ranks have no pictures in play yet: both stay hidden.
    Ref<Picture> ImgCurrentRank, ImgRankUpgrade;

    void Init() {}
    // buttonIndex: the tier button's place among the strip's children, which the panel follows.
    void SetStats(int carId, int upgId, int buttonIndex);
    void SetStatInfo(CarsUpgrades::Type type, int upgId);
    void OffAllStats();
    void SetCurrentRank(int /*rank*/) {}
    void SetUpgradeRank(int rank);
    // "+N": what that tier adds to the stat, in display units.
    static std::string GainText(int carId, CarsUpgrades::Type type, int upgId);
};

// One amount of the price row: red, and "is_ON", while the player has too little.
class Garage_UI_Upgrade_Item_Resource : public Component {
public:
    Ref<Animator> Animator;
    Ref<Label> Text;
    Ref<WidgetGroup> CanvasGr; // optional: fades the item as a whole

    virtual void ReInit(const std::string& text, bool redState);
    void SetCanvasGroup_Alpha(float alpha);

private:
    std::optional<Color> _defColor; // the text's own, taken before it first turns red
};

// The card price: how many of the car's cards the tier asks for, beside the card itself.
class Garage_UI_Upgrade_Item_Card : public Garage_UI_Upgrade_Item_Resource {
public:
    Ref<Picture> imgCard;

    using Garage_UI_Upgrade_Item_Resource::ReInit;
    void ReInit(const std::string& picture, int needCards, bool redState);
};

// The price of the selected tier, or its card price.
class Garage_UI_Upgrade_Prices : public Component {
public:
    Ref<Garage_UI_Upgrade_Item_Resource> ItmRes_Alloy, ItmRes_Chems, ItmRes_Energycell, ItmRes_Electronics,
        ItmRes_Rubies;
    Ref<Garage_UI_Upgrade_Item_Card> itmCard;

    // Takes the tier's price and the car's card price, then shows them.
    void SetStats(int carId, int upgId);
    void SetInfo();

private:
    Prices _price;
    int _countNeedCards = 0;
    int _carID = -1; // none until a tier is shown
};

// The car's cards against the next card price.
class Garage_UI_Upgrade_CardsUpg : public Component {
public:
    Ref<Node> Panel, Arrow_Obj;
    Ref<Picture> Face;                          // the car's card, on the counter itself
    std::vector<Ref<Picture>> Cards;            // a fan of the cards held, up to its size
    std::vector<Ref<Picture>> CardsLoaderFaces; // the cards that fly when they are spent
    Ref<Node> Card4plas;                        // more cards than the fan shows
    Ref<Picture> SliderBar;                     // its fill amount is the share of the price held
    Ref<Label> CutentCards_Bottom, CutentCards_Top;

    void Init(int carId, bool isPressed);

private:
    void ShowCards(const std::string& card, int held);
    Routine HideLater(float seconds);

    std::string _slash = "/";
};

// The upgrades category: the tier strip, the gains, the price and the buttons that pay for the next tier.
class Garage_UI_Upgrade : public Component {
public:
    Ref<Garage_UI_Upgrade_UpgInfos> UpgInfos;
    Ref<Garage_UI_Upgrade_Prices> Prices;
    Ref<Garage_UI_Upgrade_CardsUpg> Cards;
    std::vector<Ref<Garage_UI_Upgrade_LevelsBut>> UpgradeButs; // the first is the template of more
    Ref<Animator> ShowAnimator;
    Ref<Button> Equipment_But, Upgrade_But, Upgrade_Gray_But, BtnUpgradeByCards, BtnUpgradeByCards_UnActive;
    Ref<Widget> grid; // the strip's content
    Ref<ScrollView> scroll;
    Ref<Animator> CardsAnimator;
    std::string AudioTierSizeToMinimum, AudioTierSizeToMaximum, AudioChangeTierPosition;

    static constexpr float kReferenceX = 90; // where the next tier stands in the strip
    static constexpr int kTiersInView = 11;

    void Init(Action<CategrEnum::Types> onCategory, Action<int> onCarBuyPress, Action<int> onUpgradeTierPress);
    void Show(int carId);
    void ReInit();
    void Hide();
    void EquipmentPress();
    void UpgragePress();
    void UpgrageCardsPress();
    void UpgrageUnActive_ByResources_Press();
    void UpgrageUnActive_ByCards_Press();
    void UpgrageLevelPress(int id);
    void OnUpgradeFailed(bool isUpgradeByCards);
    static bool TryUnlockSlotBySlots(Progress::Cars::Car::Slots& slots);
    void ActiveUpgradesButton(bool active, bool card);
    int CurrentUpgID() const { return _currentUpgID; }
    int ActiveCarID() const { return _activeCarID; }

private:
    void OnEnable() override;
    void OnDisable() override { _presses.Clear(); }
    Presses _presses;
    void CreateButs();
    void SetStates_Buts();
    void MoveSelectionOn();
    Garage_UI_Upgrade_LevelsBut& TierButton(int tier) const;
    void SetUpgradeButState();
    void ReInitUpgradeButton();
    void ShowTier(int tier);
    void ShowTierGains(int carId, int tier);
    // Brings the tier's button to the strip's reference place. Fast: two frames on, once the strip is laid out, with
    // the next tier to buy. Otherwise, after an upgrade: the tier info shrinks, the strip slides, the info grows back.
    void ScrollToTierByIndex(int index, bool fast);
    Routine TierSizeToMinimum_Cor();
    Routine ChangeTierInfoPosition_Cor(int index);
    Routine TierSizeToMaximum_Cor();
    Routine Resize(float from, float to);
    float StripTarget(int index) const;
    int SlideIndexAfterUpgrade(int next) const;
    int TierCount() const;

    Action<CategrEnum::Types> OnCategory;
    Action<int> OnCarBuyPress, OnUpgradeTierPress;
    int _activeCarID = 0;
    int _currentUpgID = 0;
    float _timeToChangeSizeTierInfo = 0.25f; // seconds
    bool _isReinit = true;                   // the first pass over the buttons after a refresh places the info
    RoutineHandle _tierSizeToMinimum, _tierSizeToMaximum, _changeTierInfoPosition;
};

} // namespace gm
