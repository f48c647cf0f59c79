#include "gameplay/cars/gadgets/car_powershield.h"

namespace gm {

void Car_Powershield::SetDamageToShield(float&) {
    Unbuilt("Car_Powershield::SetDamageToShield");
}

void Car_Powershield::SetConnector(Ref<Node>) {
    Unbuilt("Car_Powershield::SetConnector");
}

void Car_Powershield::ShieldOff() {
    Unbuilt("Car_Powershield::ShieldOff");
}

} // namespace gm
