#include "gameplay/garage/reward_calls.h"

#include "gameplay/game/game.h"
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

namespace gm::garage_reward {
namespace {

using Types = CategrEnum::Types;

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
    if (cars.IsCurrentCar() != carId) {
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
        ui.Boxes->Show();
    } else {
        return;
    }
    ui.Categories->Show();
    if (ui.MarkersController)
        ui.MarkersController->ReInit();
}

void RefreshLaunchPad() {
    if (const Ref<LaunchPad_Controller> pad = LaunchPad_Controller::IfAny(Include::ActiveOnly); pad && pad->UI)
        pad->UI->Init();
}

} // namespace gm::garage_reward
