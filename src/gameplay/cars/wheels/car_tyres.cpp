#include "gameplay/cars/wheels/car_tyres.h"

#include "engine/physics/rigid_body.h"
#include "gameplay/cars/car.h"

namespace gm {
namespace {

constexpr float kSlowestSlide = 0.05f; // below this a parked car is left to fall asleep

} // namespace

Car_Tyres::Car_Tyres(Car& car, float grip) : Grip(grip), _car(car) {}

void Car_Tyres::OnPhysicsStep() {
    if (!_car->onGround || !_car->Body_RB)
        return;
    const Vec3 right = node().Right();
    const float slide = Dot(_car->Body_RB->Velocity(), right);
    if (std::abs(slide) > kSlowestSlide)
        _car->Body_RB->AddForce(right * (-slide * Grip), ForceMode::Acceleration);
}

} // namespace gm
