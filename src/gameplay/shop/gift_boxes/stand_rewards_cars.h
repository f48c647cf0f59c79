#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace gm {

class Animator;
class Label;
class Picture;

// Where the presenter shows a car that was won: its picture, then its name a moment later.
class StandRewardsCarsAndEquipments : public Component {
public:
    Ref<Picture> carIco;
    Ref<Label> Text3DCarName;
    Ref<Animator> animator; // "is_ON" brings the car in

    void ShowCarByID(int carId);
    void HideAllCars();
    int ActiveCarId() const { return _carId; }

private:
    Routine NameLater(int carId);

    int _carId = -1;
    RoutineHandle _naming;
};

} // namespace gm
