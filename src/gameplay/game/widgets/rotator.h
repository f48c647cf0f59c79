#pragma once

#include "engine/math/quat.h"
#include "engine/scene/component.h"

namespace gm {

// Spins its node about its own axes, from a random angle and at a random speed.
class Rotator : public Component {
public:
    float SpeedMin = 1; // degrees a physics step
    float SpeedMax = 2;
    float StartOffsetMin = 0; // degrees
    float StartOffsetMax = 360;
    bool RotateX = false;
    bool RotateY = false;
    bool RotateZ = false;
    bool NeedOffAfterFinishGame = true;

    void StartRotate();
    void StopRotate() { _isRotating = false; }
    void RotateToDefPos();

    void OnStart() override;
    void OnPhysicsStep() override;

private:
    void Spin();

    float _speed = 0;
    Quat _defRotation;
    bool _rotateToDefPos = false;
    bool _isRotating = false;
};

} // namespace gm
