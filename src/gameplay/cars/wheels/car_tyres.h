#pragma once

#include "engine/scene/component.h"

namespace gm {

class Car;

// The friction against slides and spins of a car's tyres, which only acts on the ground. Plain drag would do the same
// to a slide, but would also stifle jumps and throws.
class Car_Tyres : public Component {
public:
    Car_Tyres(Car& car, float grip);

    float Grip; // the share of the sideways speed lost a second: 0 is ice, 8 is nearly on rails

private:
    void OnPhysicsStep() override;

    Ref<Car> _car;
};

} // namespace gm
