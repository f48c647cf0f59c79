#pragma once

#include "engine/prelude.h"

namespace gm {

// Spins a piece of scenery about its own axes, from a random angle and at a random speed.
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

    void StartRotate() { _isRotating = true; }
    void StopRotate() { _isRotating = false; }
    // Turns back to the rotation it started with, and stays there.
    void RotateToDefPos() { _rotateToDefPos = true; }

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void Turn(float degrees);

    float _speed = 0;
    Quat _defRotation;
    bool _rotateToDefPos = false;
    bool _isRotating = false;
};

} // namespace gm
