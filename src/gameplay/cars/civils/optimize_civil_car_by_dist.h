#pragma once

#include "engine/scene/component.h"

namespace gm {

class CalcDistJob;

// Keeps only the civil cars near the player switched on.
class OptimizeCivilCarByDist : public Component {
public:
    Ref<CalcDistJob> CalcDistSystem;
    float MinDistToDisableCarCivil = 30;

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    Routine WaitForPlayer();

    bool _canCheck = false;
};

} // namespace gm
