#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace gm {

// On a trigger under a car. While play runs it reports, once a frame, whether the car stands on ground or on an enemy,
// and asks for a self-righting push when it has touched neither for a while.
class Car_OnGroundTrigger : public Component {
public:
    // `returnAct` may be empty. `framesToReturn` counts physics steps.
    void Init(Action<bool> act, Action<bool> actOnCar, Action<> returnAct, int framesToReturn);

private:
    void OnEnable() override { _returnCounter = 0; }
    void OnPhysicsStep() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnLateFrame() override;
    bool IsReporting() const;

    Action<bool> _onGroundAct;
    Action<bool> _onGroundAct_OnCar;
    Action<> _mustReturnAct;
    int _framesToReturn = 0;
    int _returnCounter = 0;
    bool _isOnGround = true;
    bool _isOnGround_OnCar = true;
};

} // namespace gm
