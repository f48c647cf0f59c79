#include "gameplay/garage/reward_calls.h"

#include "gameplay/config/game_constants.h"
#include "gameplay/game/game.h"
#include "gameplay/game/game_funcs.h"
#include "gameplay/garage/garage_car_platform.h"
#include "gameplay/garage/garage_controller.h"
#include "gameplay/garage/garage_ui.h"
#include "gameplay/garage/launch_pad/launch_pad.h"
#include "gameplay/garage/panels/garage_ui_boxes.h"
#include "gameplay/garage/panels/garage_ui_cars.h"
#include "gameplay/garage/panels/garage_ui_markers_controller.h"
#include "gameplay/garage/panels/garage_ui_stats.h"
#include "gameplay/garage/panels/garage_ui_upgrade.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/shop/reward_unboxing_controller.h"

namespace gm::garage_reward {
namespace {

using Types = CategrEnum::Types;

constexpr float kReopenAfter = 1.1f; // s from the last take: the stage is gone by then

void OpenCars(Garage_Controller& garage) {
    garage.UI->Categories->CategoryPress(Types::cars);
    garage.LastOpennedCategory = Types::cars;
}

} // namespace

void HidePanels() {
    const Ref<Garage_UI> ui = Garage_Controller::Part(&Garage_Controller::UI);
    if (!ui)
        return;
    ui->Categories->Hide();
    ui->Cars->Hide();
    ui->Stats->Hide();
    ui->UpgradeTiers->Hide();
    HideBoxes();
}

void HideBoxes() {
    if (const Ref<Garage_UI_Boxes> boxes = GaragePanel(&Garage_UI::Boxes))
        boxes->Hide();
}

void CarTaken(int carId) {
    const Ref<Garage_Controller> garage = Garage_Controller::Instance();
    if (!garage)
        return;
    OpenCars(*garage);
    Garage_UI_Cars& cars = *garage->UI->Cars;
    if (cars.activeCarID() != carId) {
        cars.OnCarPressButton(carId);
        return;
    }
    // The list shows this car already, so a press would be ignored: make it the driven one here.
    Progress::game().CurrentCarId = carId;
    garage->CarPlatform->UnlockedAnim();
    cars.ReInitStates();
    garage->UI->Stats->ReInitStatLines(carId);
}

void Closed(bool isRewardCar) {
    const Ref<Garage_Controller> garage = Garage_Controller::Instance();
    if (!garage)
        return;
    Garage_UI& ui = *garage->UI;
    if (isRewardCar)
        OpenCars(*garage);
    const Game::GameState state = Game::currentState;
    if (state == Game::GameState::PremiumShop) {
        const Types open = ui.Categories->CurrentCategoryPressed();
        ui.Categories->AllCategoriesUnpress();
        ui.Categories->CategoryPress(open);
    } else if (state == Game::GameState::Garage) {
        // The gift boxes come back only to the gifts: a car's presentation ends on the car list, which they would
        // lie over.
        if (ui.Categories->CurrentCategoryPressed() == Types::giftboxes)
            ui.Boxes->Show();
    } else {
        return;
    }
    ui.Categories->Show();
    if (ui.MarkersController)
        ui.MarkersController->ReInit();
}

void ReopenCategoryAfterTheStage() {
    if (Progress::game().Tutorial_StateID <= GameConstants::instance().TutorialStateAfterOpenGiftBox)
        return;
    const Ref<Garage_UI> ui = Garage_Controller::Part(&Garage_Controller::UI);
    if (!ui || !ui->Categories)
        return;
    const Ref<Garage_UI_Categories> categories = ui->Categories;
    const Types open = categories->CurrentCategoryPressed();
    categories->CategoryPress(Types::none);
    // A reward handed over meanwhile keeps the stage: the screen then waits for that presentation's own closing.
    GameFuncs::Instance().DoActionAfterTime(kReopenAfter, [categories, open] {
        if (categories && !RewardUnboxingController::IsPresenting())
            categories->CategoryPress(open);
    });
}

void RefreshLaunchPad() {
    if (const Ref<LaunchPad_Controller> pad = LaunchPad_Controller::IfAny(Include::ActiveOnly); pad && pad->UI)
        pad->UI->Init();
}

} // namespace gm::garage_reward
