#pragma once

#include "engine/core/event.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace gm {

class Map_Planet;
class RigidBody;

// Turns a body by torque under the finger, lets it spin down, and then settles it on the level nearest the camera.
// A snap turns the body so that its forward looks at TargetToMove; angles are degrees.
class RotateObjWithTouch : public Component, public PointerHandler {
public:
    Ref<Map_Planet> MapPlanet;
    Ref<RigidBody> RotateRB;
    bool UseRotate_OnlyX = false;
    float SpeedRotate = 20;
    Ref<Node> TargetToMove;           // put where the body should face
    float MinAngularVelocity = 0.01f; // radians a second: below it the spin is over
    float MaxDistToLevel_Map = 10;    // the farthest level, from the camera, that a spin settles on
    Vec3 eulerNew;
    Quat quaternionNew;
    Vec3 eulerFromPlanetToTarget;
    Quat quatFromPlanetToTarget;
    Event<> EventOnRotate, EventOnEndRotate, EventOnClick;

    void Init(float minDistToRotateEvent) { _minDistToRotateEvent = minDistToRotateEvent; }
    void PressButton();
    void RotateRB_ByVector(Vec2 mousePos);
    void FastRotateToGO(const Node& targetGO);
    void RotateToTransform(const Node& targetTransform);
    void CheckRotate_NEW();
    bool IsSnapping() const { return _isSnapping; }
    bool IsRotating() const { return _isRotating; }

private:
    void OnFrame() override;
    void OnPointerEnter() override { _onMouseEnter = true; }
    void OnPointerExit() override { _onMouseEnter = false; }
    void OnPointerUp(const PointerEvent&) override;
    void Snap();
    void TrackTouch();
    Quat SnapRotation(Vec3 towards);

    static constexpr Vec3 kDefDel{-360, 180, 0}; // added to the look's angles

    Vec2 _pos; // the last step's torque, per axis
    Vec2 _prevTochPos;
    bool _isOn = true;
    bool _isSnapping = false;
    float _dist = 0;
    float _minDistToRotateEvent = 1; // pixels
    float _angleFromTo = 0;
    float _minAngle = 0.04f;
    float _koef1 = 0, _koef2 = 0;
    float _oldRange = 30, _newRange = 20;
    bool _onMouseEnter = false;
    bool _touchOnGO = false;
    bool _isRotating = false;
};

} // namespace gm
