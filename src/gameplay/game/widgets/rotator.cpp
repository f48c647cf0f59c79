/*
 * Spins a node in physics steps, or eases it back to its starting rotation. One speed, drawn at
 * the start, serves both.
 */
#include "gameplay/game/widgets/rotator.h"

namespace gm {
namespace {

constexpr float kReturnRate = 100; // degrees a second, for each unit of speed

} // namespace

// Also calls off a return under way, so the spinning resumes.
void Rotator::StartRotate() {
    _isRotating = true;
    _rotateToDefPos = false;
}

void Rotator::RotateToDefPos() {
    _rotateToDefPos = true;
}

void Rotator::OnStart() {
    _defRotation = node().Rotation();
    _isRotating = true;
    // The speed field holds the starting angle just for this one Spin, and gets its real value
    // afterwards.
    _speed = Random().Range(StartOffsetMin, StartOffsetMax);
    Spin();
    _speed = Random().Range(SpeedMin, SpeedMax);
}

void Rotator::OnPhysicsStep() {
    if (!_isRotating)
        return;
    if (_rotateToDefPos)
        node().SetLocalRotation(
            RotateTowards(node().LocalRotation(), _defRotation, _speed * kReturnRate * Time::PhysicsStep()));
    else
        Spin();
}

// Turns about each chosen axis in the order x, y, z; with none chosen the node stands still.
void Rotator::Spin() {
    if (RotateX)
        node().Rotate({_speed, 0, 0});
    if (RotateY)
        node().Rotate({0, _speed, 0});
    if (RotateZ)
        node().Rotate({0, 0, _speed});
}

} // namespace gm
