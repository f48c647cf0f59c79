#pragma once

#include "engine/scene/component.h"

namespace gm {

// The garage's can-do markers: a car that can take its next tier, and the buttons that lead there.
class Garage_UI_MarkersController : public Component {
public:
    Ref<Node> GO_MarkerCars, GO_MarkerCarUpgrade;

    void ReInit();
    void SetTutorial();
    void OffAll();

    // The car is owned, has a tier left, and its cards or (unless it takes cards only) its five amounts suffice.
    static bool IsCanUpgByCardsOrResourcesByCarID(int carId);

private:
    bool _tutorial = false;
};

} // namespace gm
