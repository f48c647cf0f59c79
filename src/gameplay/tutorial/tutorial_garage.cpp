#include "gameplay/tutorial/tutorial_garage.h"

#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "gameplay/game/game.h"
#include "gameplay/garage/equipment/garage_scroll_controller.h"
#include "gameplay/garage/equipment/garage_ui_equipment.h"
#include "gameplay/garage/garage_controller.h"
#include "gameplay/garage/garage_ui.h"
#include "gameplay/garage/panels/garage_ui_cars.h"
#include "gameplay/garage/panels/garage_ui_markers_controller.h"
#include "gameplay/garage/panels/garage_ui_upgrade.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/services/analytics_manager.h"
#include "gameplay/shop/gift_boxes/gift_boxes_ui_take_panel.h"
#include "gameplay/shop/reward_unboxing_controller.h"
#include "gameplay/shop/ui_top_pane.h"
#include "gameplay/tutorial/tutorial_hint_parts.h"
#include "gameplay/tutorial/tutorial_step.h"

namespace gm {
namespace {

// While a garage tutorial runs, its hint alone points the way: the can-do markers and the first car's "new" go.
void GarageMarkersToTutorial() {
    const Ref<Garage_Controller> garage = Garage_Controller::Instance();
    if (!garage)
        return;
    if (garage->UI->MarkersController)
        garage->UI->MarkersController->SetTutorial();
    garage->UI->Cars->SetMarkerStateNewByCarId(0, false);
}

Ref<Node> TutorialGadgetButton() {
    const Ref<Garage_Controller> garage = Garage_Controller::Instance();
    const Ref<Garage_UI_Equipment_But> gadget =
        garage ? garage->UI->Equipment->EquipmentsGadgets->ButtonOf(tutorial::kGadget) : nullptr;
    return gadget && gadget->But ? Ref<Node>(gadget->But->node()) : nullptr;
}

} // namespace

std::string Tutorial_Garage::LabelOf(int step) {
    constexpr std::pair<int, const char*> kLabels[] = {{tutorial::kTuneYourCar, "13_tune_your_car"},
                                                       {tutorial::kImproveYourCar, "14_improve_your_car"},
                                                       {tutorial::kBackToTheMap, "15_back_to_the_map"},
                                                       {tutorial::kOpenTheChest, "27_open_the_chest"},
                                                       {tutorial::kTakeTheGift, "28_btn_take"},
                                                       {tutorial::kLeaveWithTheGift, "29_btn_garage_exit"},
                                                       {tutorial::kTuning, "39_btn_tuning"},
                                                       {tutorial::kEquipment, "40_btn_equipment"},
                                                       {tutorial::kSelectGadget, "41_select_booster"},
                                                       {tutorial::kBuyGadget, "42_buy_booster"},
                                                       {tutorial::kFitGadget, "43_btn_equip"},
                                                       {tutorial::kExitGarage, "44_exit_garage"}};
    for (const auto& [number, label] : kLabels) {
        if (number == step)
            return label;
    }
    return "";
}

void Tutorial_Garage::OnEnable() {
    _currentStateID = Game::Instance().Tutorial_StateID;
    SetState();
}

// The developers' jump, for cheat builds only: any player's Q would otherwise move their tutorial.
void Tutorial_Garage::OnFrame() {
    StepAsideForTheCards();
    PassTheGiftsIfOpen();
    if (!Input::KeyReleased(Key::Q) || !Game::Instance().IsAvailableGameCheats())
        return;
    _currentStateID = Game::Instance().Tutorial_StateID = stateStartForTest;
    SetState();
}

// The garage opens on the gifts by itself when a box waits there: the step that asks for them is then done, and its
// hint would only cover the chest's button.
void Tutorial_Garage::PassTheGiftsIfOpen() {
    if (_currentStateID != tutorial::kOpenTheGifts)
        return;
    const Ref<Garage_Controller> garage = Garage_Controller::Instance();
    if (garage && garage->LastOpennedCategory == CategrEnum::Types::giftboxes && !garage->UI->IsChangingCategory())
        OnClick_Button();
}

// The cards' tutorial may start at the press that shows one of these steps: one hint at a time.
void Tutorial_Garage::StepAsideForTheCards() {
    const Ref<Garage_Controller> garage = Garage_Controller::Instance();
    if (!_stateAnim || !garage || !garage->tutorialGarageCards)
        return;
    const bool aside = garage->tutorialGarageCards->IsHintShown();
    if (_stateAnim->node().IsActiveSelf() == aside)
        _stateAnim->node().SetActive(!aside);
}

void Tutorial_Garage::SetState() {
    const State* state = FindStep(States, _currentStateID);
    if (!state)
        return;
    ShowHint(*state);
    ListenTo(*state);
    if (state->Next_onGiftBoxEnd) {
        if (const Ref<RewardUnboxingController> presenter = RewardUnboxingController::Instance()) {
            presenter->SetTutorialEvent(Bind(this, &Tutorial_Garage::OnGiftBoxTutorialEvent));
            // The hint shows the presenter's own button, though a tap anywhere takes the reward too.
            if (presenter->UI_TakePanel && presenter->UI_TakePanel->BtnTake)
                FocusHintOn(presenter->UI_TakePanel->BtnTake->node());
        }
    }
    const Ref<Garage_Controller> garage = Garage_Controller::Instance();
    const Ref<Garage_ScrollController> scroll = garage ? garage->UI->Equipment->ScrollController : nullptr;
    if (scroll && scroll->scroll)
        scroll->scroll->SetEnabled(state->ScrollOnEquipment_Enable);
    if (state->EquipmentPress)
        ListenToEquipment(scroll);
    if (const std::string label = LabelOf(_currentStateID); !label.empty() && !Progress::game().isSkippedTutorial)
        AnalyticsManager::LogEvent(EventCategoty::tutorial_flow, EventAction::tutorial_flow, label);
    StartRoutine(SetUpAfterTwoFrames(state));
}

Routine Tutorial_Garage::SetUpAfterTwoFrames(const State* state) {
    co_await NextFrame();
    co_await NextFrame();
    GarageMarkersToTutorial();
    SwitchObjects(*state);
    if (state->EquipmentPress)
        StartRoutine(FocusOnTheGadget(state->StateID));
}

// The equipment's buttons are made as its panel opens, a moment after the press that brought this step.
Routine Tutorial_Garage::FocusOnTheGadget(int step) {
    constexpr float kPanelOpensWithin = 3; // s
    for (float waited = 0; waited < kPanelOpensWithin && !TutorialGadgetButton(); waited += Time::Delta())
        co_await NextFrame();
    if (_currentStateID == step)
        FocusHintOn(TutorialGadgetButton());
}

// Each kind of equipment reports its own first press, then leaves the tutorial.
void Tutorial_Garage::ListenToEquipment(const Ref<Garage_ScrollController>& scroll) {
    if (const Ref<UI_TopPane> pane = UI_TopPane::Instance())
        pane->SetTutorial();
    // The list stands still from now on, with the new gadget in view.
    if (scroll) {
        scroll->ScrollToGatgetByEnum(EquipKind::Gadgets);
        scroll->SetTutorial();
    }
    const Ref<Garage_Controller> garage = Garage_Controller::Instance();
    if (!garage)
        return;
    const Garage_UI_Equipment& equipment = *garage->UI->Equipment;
    for (const Ref<Garage_UI_Equipment_Category>& category :
         {equipment.EquipmentsGadgets, equipment.EquipmentsRams, equipment.EquipmentsTurrets,
          equipment.EquipmentsDrones, equipment.EquipmentsBombs}) {
        if (category)
            category->SetTutorialListener(Bind(this, &Tutorial_Garage::OnEquipmentItemPress));
    }
}

void Tutorial_Garage::OnEquipmentItemPress(int) {
    OnEquipmentPress();
}

void Tutorial_Garage::Next() {
    _currentStateID = ++Game::Instance().Tutorial_StateID;
    SetState();
}

void Tutorial_Garage::OnClick_Button() {
    ForgetButton();
    Next();
}

void Tutorial_Garage::OnEquipmentPress() {
    Next();
}

void Tutorial_Garage::OnGiftBoxTutorialEvent() {
    Next();
}

void Tutorial_Garage_Cards::OnCreate() {
    for (const TutorialState& state : States)
        _lastStateId = std::max(_lastStateId, state.StateID);
}

void Tutorial_Garage_Cards::StartCardsTutorial() {
    Progress::game().Tutorial_CardsUpgrades_Compleate = true;
    *Game::isActiveTutorial_CardsUpgrades = true;
    _currentStateID = 0;
    SetState();
}

// A step past the last record shows the last one again.
void Tutorial_Garage_Cards::SetState() {
    if (States.empty())
        return;
    const TutorialState* state = FindStep(States, _currentStateID);
    if (!state)
        state = &States.back();
    ShowHint(*state);
    ListenTo(*state);
    StartRoutine(SetUpAfterTwoFrames(state));
}

Routine Tutorial_Garage_Cards::SetUpAfterTwoFrames(const TutorialState* state) {
    co_await NextFrame();
    co_await NextFrame();
    GarageMarkersToTutorial();
    SwitchObjects(*state);
    if (_currentStateID == _lastStateId && *Game::isActiveTutorial_CardsUpgrades) {
        *Game::isActiveTutorial_CardsUpgrades = false;
        if (const Ref<Garage_Controller> garage = Garage_Controller::Instance())
            garage->UI->UpgradeTiers->ReInit();
    }
}

// A player who leaves the garage by the back key before the last step ends the tutorial with the garage: the shop
// would otherwise keep opening on its cards for the rest of the run.
void Tutorial_Garage_Cards::OnDestroy() {
    *Game::isActiveTutorial_CardsUpgrades = false;
}

bool Tutorial_Garage_Cards::IsHintShown() const {
    return _currentStateID <= _lastStateId && _butToNext && _butToNext->node().IsActive();
}

void Tutorial_Garage_Cards::OnClick_Button() {
    ForgetButton();
    ++_currentStateID;
    SetState();
}

} // namespace gm
