#pragma once

#include <span>
#include <string>
#include <string_view>

#include "content/kit/model/icon.h"
#include "content/models/cars/car_design.h"

namespace gm::models {

namespace cars {
struct CarDesign;
}

enum class CarKind { Player, Enemy, Boss, Minion, Civil };

// One of the cast, in game units: +Z is ahead and the origin is on the ground under the car's centre.
struct CarModel {
    CarModel(std::string name, CarKind kind, const cars::CarDesign& design);

    std::string Name; // "gator", "nipper", "ice_cream_van"
    CarKind Kind;
    models::Model Model;
    Bounds Hull;                         // the box to collide with; it stands on the ground
    float WheelRadius;                   // of the front wheels
    bool Steers;                         // false for a car on tracks
    std::vector<cars::TreadBelt> Treads; // in game units
};

// Players' cars by id, then enemies by family and rank, bosses, the minion and the civil cars.
std::span<const CarModel> Cast();
std::span<const CarModel> Cast(CarKind kind);
// Throws for a name that is not in the cast.
const CarModel& CarNamed(std::string_view name);

// The three-quarter view that shows a face best.
inline constexpr SnapshotSettings kCarPortrait{.Yaw = -42, .Pitch = 16, .Fill = 0.95f, .OutlineWidth = 3};

// The sprites "car/<name>" and "car_offer/<name>" of players' cars, "enemy/<name>" of all aliens and "civil/<name>".
void RegisterCarIcons();

} // namespace gm::models
