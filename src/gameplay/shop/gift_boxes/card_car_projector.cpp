#include "gameplay/shop/gift_boxes/card_car_projector.h"

#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/shop/gift_boxes/cards_openner_video.h"

namespace gm {

namespace {

constexpr float kPackOpens = 0.6f; // s, the sealed pack shakes before it opens

} // namespace

void CardCarProjectorSystem::ShowCarByCarID(int carId) {
    const auto* car = CarsData::Instance().GetCarData(carId);
    if (!car)
        return;
    node().SetActive(true);
    if (CarCard)
        CarCard->SetSprite(car->CardUpgIco);
    if (Text3DCarName)
        Text3DCarName->SetText(Localize(car->Name));
    if (!Opener)
        return;
    Opener->ShowOnly(kSealedPack);
    StopRoutine(_opening);
    _opening = StartRoutine(OpenLater());
}

Routine CardCarProjectorSystem::OpenLater() {
    co_await Seconds(kPackOpens);
    if (Opener)
        Opener->ShowOnly(kOpenCard);
}

void CardCarProjectorSystem::DisableAllCars() {
    StopRoutine(_opening);
    node().SetActive(false);
}

} // namespace gm
