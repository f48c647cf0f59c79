#include "gameplay/shop/gift_boxes/stand_rewards_cars.h"

#include "engine/animation/animator.h"
#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/config/game_constants.h"

namespace gm {

namespace {

constexpr float kNameDelay = 0.5f; // s, once the car has driven in

} // namespace

void StandRewardsCarsAndEquipments::ShowCarByID(int carId) {
    _carId = carId;
    const auto* car = CarsData::Instance().GetCarData(carId);
    if (carIco && car)
        carIco->SetSprite(car->specOfferCarIco.empty() ? car->Ico : car->specOfferCarIco);
    if (Text3DCarName)
        Text3DCarName->SetText("");
    StopRoutine(_naming);
    _naming = StartRoutine(NameLater(carId));
}

Routine StandRewardsCarsAndEquipments::NameLater(int carId) {
    co_await Seconds(kNameDelay);
    const auto* car = CarsData::Instance().GetCarData(carId);
    if (Text3DCarName && car)
        Text3DCarName->SetText(Localize(car->Name));
    if (animator)
        animator->SetBool(GameConstants::instance().AnimatorParam_IsOn, true);
}

void StandRewardsCarsAndEquipments::HideAllCars() {
    _carId = -1;
    StopRoutine(_naming);
    if (animator)
        animator->SetBool(GameConstants::instance().AnimatorParam_IsOn, false);
}

} // namespace gm
