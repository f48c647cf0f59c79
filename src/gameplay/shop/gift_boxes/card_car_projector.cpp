#include "gameplay/shop/gift_boxes/card_car_projector.h"

#include "engine/core/log.h"
#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/shop/gift_boxes/cards_openner_video.h"
#include "gameplay/shop/gift_boxes/stand_rewards_cars.h"

namespace gm {

namespace {

constexpr float kPackOpens = 0.6f; // s, the beam warms up before the car shows

} // namespace

// Only the folders of that car are touched: the presenter switches every one off before it names a car.
void CardCarProjectorSystem::ShowCarByCarID(int carId) {
    const auto* car = CarsData::Instance().GetCarData(carId);
    if (!car)
        return;
    for (const CarFolder& folder : CarsFolders) {
        if (!folder.Object || folder.CarID != carId)
            continue;
        folder.Object->SetActive(true);
        if (!PlaceCarModel(*folder.Object, carId))
            Log::Warning("No model of car {} for the projector", carId);
    }
    if (Text3DCarName) {
        Text3DCarName->node().SetActive(true);
        Text3DCarName->SetText(Localize(car->Name));
    }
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
    for (const CarFolder& folder : CarsFolders)
        if (folder.Object)
            folder.Object->SetActive(false);
}

} // namespace gm
