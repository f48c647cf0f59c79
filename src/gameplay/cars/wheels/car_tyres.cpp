#include "gameplay/cars/wheels/car_tyres.h"

#include "engine/physics/rigid_body.h"
#include "gameplay/cars/car.h"

namespace gm {
namespace {

constexpr float kSlowestSlide = 0.05f; // below this a parked car is left to fall asleep
constexpr float kSpinGrip = 6;         // the share of a spin lost a second

} // namespace

Car_Tyres::Car_Tyres(Car& car, float grip) : Grip(grip), _car(car) {}

void Car_Tyres::OnPhysicsStep() {
    if (!_car->onGround || !_car->Body_RB)
        return;
    const Vec3 right = node().Right();
    const float slide = Dot(_car->Body_RB->Velocity(), right);
    if (std::abs(slide) > kSlowestSlide)
        _car->Body_RB->AddForce(right * (-slide * Grip), ForceMode::Acceleration);

    // Steering turns the node directly, so any spin of the body comes from a knock.
    const Vec3 up = node().Up();
    const float spin = Dot(_car->Body_RB->AngularVelocity(), up);
    if (std::abs(spin) > kSlowestSlide)
        _car->Body_RB->AddTorque(up * (-spin * kSpinGrip), ForceMode::Acceleration);
}

} // namespace gm
