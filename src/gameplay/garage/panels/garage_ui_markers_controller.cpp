#include "gameplay/garage/panels/garage_ui_markers_controller.h"

#include "gameplay/config/cars_data.h"
#include "gameplay/game/game.h"
#include "gameplay/garage/garage_controller.h"
#include "gameplay/garage/garage_ui.h"
#include "gameplay/garage/panels/garage_ui_cars.h"
#include "gameplay/garage/tier_upgrade.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_game.h"

namespace gm {

bool Garage_UI_MarkersController::IsCanUpgByCardsOrResourcesByCarID(int carId) {
    const Progress::Cars::Car* car = Progress::cars().GetCarInfo(carId);
    const CarsUpgrades::Car* line = CarsUpgrades::instance().GetCarUpgrades(carId);
    if (car == nullptr || line == nullptr || !car->Buyed || !tier_upgrade::HasTierLeft(carId))
        return false;
    if (tier_upgrade::CardsSuffice(carId))
        return true;
    return !tier_upgrade::CardsOnly(carId) && line->IsEnoughResources(car->ActiveLevel_Upgrade);
}

void Garage_UI_MarkersController::OffAll() {
    for (const Ref<Node>& marker : {GO_MarkerCars, GO_MarkerCarUpgrade}) {
        if (marker)
            marker->SetActive(false);
    }
}

void Garage_UI_MarkersController::SetTutorial() {
    _tutorial = true;
    OffAll();
}

void Garage_UI_MarkersController::ReInit() {
    if (_tutorial)
        return;
    OffAll();
    const Ref<Garage_Controller> garage = Garage_Controller::Instance();
    const Ref<Garage_UI_Cars> list = garage && garage->UI ? garage->UI->Cars : nullptr;
    bool any = false;
    for (const CarsData::Car& car : CarsData::Instance().Cars) {
        const bool can = IsCanUpgByCardsOrResourcesByCarID(car.ID);
        if (list && Game::currentState == Game::GameState::Garage)
            list->SetMarkerStateNewByCarId(car.ID, can);
        any = any || can;
    }
    const bool current = IsCanUpgByCardsOrResourcesByCarID(Progress::game().CurrentCarId);
    if (GO_MarkerCars)
        GO_MarkerCars->SetActive(any);
    if (GO_MarkerCarUpgrade)
        GO_MarkerCarUpgrade->SetActive(current);
}

} // namespace gm
