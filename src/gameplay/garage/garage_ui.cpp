/*
 * Moves the garage from one category to another and passes the panels' presses on to the callbacks
 * given to Garage_UI::Init. A press on the row goes from its button to
 * Garage_UI_Categories::CategoryPress, then to Garage_UI::CategoriesPress, which starts
 * ChangeCategory. That routine hides the old panels, calls the owner halfway, shows the new ones
 * and frees the lock. The lock is _isChangingCategory, tested by both the row and Garage_UI. The
 * stats, tiers and slots are shown for currentCarID, so it must be up to date before they open.
 */
#include "gameplay/garage/garage_ui.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/config/cars_upgrades.h"
#include "gameplay/game/game.h"
#include "gameplay/garage/equipment/garage_ui_equipment.h"
#include "gameplay/garage/equipment/garage_ui_slots.h"
#include "gameplay/garage/garage_anim.h"
#include "gameplay/garage/garage_car_platform.h"
#include "gameplay/garage/garage_controller.h"
#include "gameplay/garage/garage_minigames.h"
#include "gameplay/garage/garage_rotate_obj_with_touch.h"
#include "gameplay/garage/panels/garage_ui_boxes.h"
#include "gameplay/garage/panels/garage_ui_cars.h"
#include "gameplay/garage/panels/garage_ui_library.h"
#include "gameplay/garage/panels/garage_ui_markers_controller.h"
#include "gameplay/garage/panels/garage_ui_stats.h"
#include "gameplay/garage/panels/garage_ui_upgrade.h"
#include "gameplay/garage/top_pane_calls.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/services/analytics_manager.h"
#include "gameplay/shop/ui_top_pane.h"
#include "gameplay/tutorial/tutorial_garage.h"

namespace gm {
namespace {

using Types = CategrEnum::Types;

constexpr float kHalfChange = 0.2f; // seconds: the old panels go, then the new ones come

void StartCardsTutorial() {
    const Ref<Garage_Controller> garage = Garage_Controller::Instance();
    if (garage && garage->tutorialGarageCards)
        garage->tutorialGarageCards->StartCardsTutorial();
}

} // namespace

// Taken while the bar is still in sight: a car handed over at the start puts it away until the car is taken.
void Garage_UI::OnStart() {
    TopPanel = UI_TopPane::Instance();
}

void Garage_UI::Init(Action<Types> onCategory, Action<int> onCarPress, Action<int> onCarBuyPress,
                     Action<int> onUpgradeTierPress, Action<Gadgets_GetInfos::Types, int> onDragSlotUp, int carID) {
    OnCategory = std::move(onCategory);
    OnCarPress = std::move(onCarPress);
    OnCarBuyPress = std::move(onCarBuyPress);
    OnDragSlotUp = std::move(onDragSlotUp);
    currentCarID = carID;
    // Cars, tiers and the row all get CategoriesPress, so one lock covers changes begun from any
    // of them. The tier callback goes straight to the tiers and is not kept here.
    Cars->Init(Bind(this, &Garage_UI::CategoriesPress), Bind(this, &Garage_UI::CarCheng));
    UpgradeTiers->Init(Bind(this, &Garage_UI::CategoriesPress), Bind(this, &Garage_UI::CarBuyPress),
                       std::move(onUpgradeTierPress));
    Categories->Init(Bind(this, &Garage_UI::CategoriesPress));
}

void Garage_UI::CategoriesPress(Types type) {
    if (_isChangingCategory)
        return;
    // A change to none takes no lock, so a press that comes during it is still accepted.
    if (type != Types::none)
        _isChangingCategory = true;
    StartRoutine(ChangeCategory(type));
}

// With none every panel here is hidden, since each test holds.
void Garage_UI::HideAllBut(Types type) {
    if (type != Types::cars)
        Cars->Hide();
    if (type != Types::giftboxes)
        Boxes->Hide();
    if (type != Types::library)
        Library->Hide();
    if (type != Types::minigames)
        Minigames->Hide();
    if (type != Types::upgrades) {
        UpgradeTiers->Hide();
        Stats->Hide(); // the cars show it again once they are in
    }
    if (type != Types::slots) {
        Equipment->Hide();
        Slots->Hide();
    }
}

Routine Garage_UI::ChangeCategory(Types type) {
    top_pane::Show(false, true);
    RotateCarSystem->TurnOnSector(type);
    HideAllBut(type);
    co_await Seconds(kHalfChange);
    // The handler runs between the hiding and the showing; Game::currentGarageState still holds
    // the former category until ShowCategory sets it.
    if (OnCategory)
        OnCategory(type);
    co_await Seconds(kHalfChange);
    ShowCategory(type);
    // Freed last, about 0.4 s after the press, so that the lock covers the showing as well as the
    // hiding.
    _isChangingCategory = false;
}

void Garage_UI::ShowCategory(Types type) {
    switch (type) {
    case Types::cars:
        Game::currentGarageState = Game::GarageState::Cars;
        Cars->Show();
        Stats->Show(currentCarID);
        Stats->ReInitStatLines(currentCarID); // the tiers' preview on the bars stays behind with the tiers
        break;
    case Types::giftboxes:
        Game::currentGarageState = Game::GarageState::GiftBoxes;
        Boxes->Show();
        break;
    case Types::library:
        Game::currentGarageState = Game::GarageState::Library;
        Library->Show();
        break;
    case Types::minigames:
        Game::currentGarageState = Game::GarageState::Minigames;
        Minigames->Show();
        break;
    case Types::upgrades: {
        Game::currentGarageState = Game::GarageState::TuningCar;
        if (Progress::game().isSkippedTutorial)
            AnalyticsManager::TryLogEventIfUnique(EventCategoty::tutorial_flow, EventAction::tutorial_skipped,
                                                  "02_btn_tuning_car");
        Log::Info("Press upgrade carId {}", currentCarID);
        UpgradeTiers->Show(currentCarID);
        Stats->Show(currentCarID); // the tuning tab is reached from every category, not only from the cars
        // No button of the row stays lit over the tiers; the row's own record of the last press is
        // left as it was.
        Categories->AllCategoriesUnpress();
        const Progress::Cars::Car* car = Progress::cars().GetCurrentCar();
        // The tutorial needs one card more than the level: at level 2 it starts from 3 cards, and
        // no longer once its completion is saved.
        if (car != nullptr && car->UpgradeCards_Count >= car->UpgradeCards_Level + 1 &&
            !Progress::game().Tutorial_CardsUpgrades_Compleate)
            StartCardsTutorial();
        break;
    }
    case Types::slots:
        Game::currentGarageState = Game::GarageState::Slots;
        // Reverses the pair of flags that ChangeCategory passed at its start. The next change
        // passes the first pair again, so leaving the slots needs no step of its own.
        top_pane::Show(true, false);
        Equipment->Show();
        Slots->Show(currentCarID, Bind(this, &Garage_UI::SlotPress));
        if (const Ref<Garage_Controller> garage = Garage_Controller::Instance())
            garage->Cameras->SetDeviceState();
        break;
    default: break;
    }
}

void Garage_UI::SlotsBack() {
    CategoriesPress(Types::upgrades);
    Stats->Show(currentCarID);
}

void Garage_UI::SlotPress(Gadgets_GetInfos::Types type, int) {
    Equipment->OnSlotPress(type);
}

void Garage_UI::CarCheng(int id) {
    // Stored before the callback, so a handler that reads currentCarID finds the new car.
    currentCarID = id;
    if (OnCarPress)
        OnCarPress(id);
}

void Garage_UI::CarBuyPress(int id) {
    if (OnCarBuyPress)
        OnCarBuyPress(id);
    // Comes after the handler, so that the counters can take in what it changed.
    top_pane::RefreshCounters();
}

void Garage_UI::OnDragButton(Gadgets_GetInfos::Types type, int id) {
    if (OnDrag)
        OnDrag(type, id);
}

void Garage_UI_Categories_Button::OnEnable() {
    Selected(false);
    // Only the unselected face is listened to, so pressing the selected face does nothing.
    // Enabling the button also clears its highlight.
    _presses.Listen(this, {{Unselected_Btn, &Garage_UI_Categories_Button::Press}});
}

void Garage_UI_Categories_Button::Press() {
    if (OnPress)
        OnPress(Type);
}

void Garage_UI_Categories_Button::Selected(bool selected) {
    ShowAnimator->SetBool(garage_anim::kIsOn, selected);
}

void Garage_UI_Categories::Init(Action<Types> onCategory) {
    OnCategory = std::move(onCategory);
    // The row's OnEnable fills _countButs, so the row must be enabled before this, or no button
    // gets its callback.
    for (int i = 0; i < _countButs; ++i)
        Buts[static_cast<std::size_t>(i)]->Init(Bind(this, &Garage_UI_Categories::CategoryPress));
}

void Garage_UI_Categories::CategoryPress(Types type) {
    const Ref<Garage_Controller> garage = Garage_Controller::Instance();
    // Tested before the highlight moves; otherwise a button would light up for a change that
    // CategoriesPress then refuses.
    if (garage && garage->UI && garage->UI->IsChangingCategory())
        return;
    for (int i = 0; i < _countButs; ++i)
        Buts[static_cast<std::size_t>(i)]->Selected(Buts[static_cast<std::size_t>(i)]->Type == type);
    top_pane::HideKeys();
    if (garage && garage->UI && garage->UI->MarkersController)
        garage->UI->MarkersController->ReInit();
    // The keys were hidden above for every category and are asked for again only with the gift
    // boxes, so this must follow HideKeys.
    if (type == Types::giftboxes && garage && garage->UI && garage->UI->Boxes) {
        garage->UI->Boxes->ReInit(0);
        top_pane::TryShowKeys();
    }
    _currentCategoryPressed = type;
    if (OnCategory)
        OnCategory(type);
}

void Garage_UI_Categories::AllCategoriesUnpress() {
    for (const Ref<Garage_UI_Categories_Button>& button : Buts)
        button->Selected(false);
}

void Garage_UI_Categories::Show() {
    ShowAnimator->SetBool(garage_anim::kIsOn, true);
}

void Garage_UI_Categories::Hide() {
    ShowAnimator->SetBool(garage_anim::kIsOn, false);
}

} // namespace gm
