#pragma once

#include "gameplay/cars/gadgets/car_gadget.h"

namespace gm {

// A bubble that takes hits in the car's place until it is worn out.
class Car_Powershield : public Car_Gadget {
public:
    // Leaves in `damage` what the car must still take.
    void SetDamageToShield(float& damage);
    // Detaches the bubble, which follows the connector from then on, and goes when this component does.
    void SetConnector(Ref<Node> connector);
    void ShieldOff();
};

} // namespace gm
