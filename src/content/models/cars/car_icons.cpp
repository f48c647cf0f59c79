#include "content/models/cars/car_model.h"

namespace gm::models {

namespace {

// Larger than an icon, and from lower down, so that the car looms.
constexpr SnapshotSettings kOfferPortrait{
    .Width = 512, .Height = 384, .Yaw = -36, .Pitch = 10, .FieldOfView = 34, .OutlineWidth = 4};

const char* SpriteFolder(CarKind kind) {
    switch (kind) {
    case CarKind::Player: return "car/";
    case CarKind::Civil: return "civil/";
    default: return "enemy/";
    }
}

} // namespace

void RegisterCarIcons() {
    for (const CarModel& car : Cast())
        RegisterIcon(SpriteFolder(car.Kind) + car.Name, car.Model, kCarPortrait);
    for (const CarModel& car : Cast(CarKind::Player))
        RegisterIcon("car_offer/" + car.Name, car.Model, kOfferPortrait);
}

} // namespace gm::models
