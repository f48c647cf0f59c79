/*
 * Turns a node by a random offset once, then by a fixed random speed in each physics step, or back
 * towards its starting rotation when asked.
 */
#include "gameplay/game/rotator.h"

namespace gm {
namespace {

constexpr float kReturnSpeedFactor = 100;

} // namespace

void Rotator::OnStart() {
    // Read before the random turn, which would otherwise become part of the rotation to return to.
    _defRotation = node().Rotation();
    _isRotating = true;
    Turn(Random().Range(StartOffsetMin, StartOffsetMax));
    _speed = Random().Range(SpeedMin, SpeedMax);
}

void Rotator::OnPhysicsStep() {
    // Stopping holds up the way back as well.
    if (!_isRotating)
        return;
    if (_rotateToDefPos) {
        // Speed 2 with a physics step of 0.02 s gives 4 degrees a step.
        const float step = _speed * kReturnSpeedFactor * Time::PhysicsStep();
        node().SetLocalRotation(RotateTowards(node().LocalRotation(), _defRotation, step));
    } else {
        Turn(_speed);
    }
}

void Rotator::Turn(float degrees) {
    if (RotateX)
        node().Rotate({degrees, 0, 0});
    if (RotateY)
        node().Rotate({0, degrees, 0});
    if (RotateZ)
        node().Rotate({0, 0, degrees});
}

} // namespace gm
