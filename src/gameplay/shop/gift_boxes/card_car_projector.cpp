#include "gameplay/shop/gift_boxes/card_car_projector.h"

#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "gameplay/config/cars_data.h"

namespace gm {

void CardCarProjectorSystem::ShowCarByCarID(int carId) {
    const auto* car = CarsData::Instance().GetCarData(carId);
    if (!car)
        return;
    node().SetActive(true);
    if (CarCard)
        CarCard->SetSprite(car->CardUpgIco);
    if (Text3DCarName)
        Text3DCarName->SetText(Localize(car->Name));
}

void CardCarProjectorSystem::DisableAllCars() {
    node().SetActive(false);
}

} // namespace gm
