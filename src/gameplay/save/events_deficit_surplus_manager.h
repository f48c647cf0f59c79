#pragma once

namespace gm {

// Moves the player on through the configured spells of deficit and surplus, never back.
class EventsDeficitSurplusManager {
public:
    // To be called after the car has reached its new tier.
    static void OnUpgradeCar(int carId);
};

} // namespace gm
