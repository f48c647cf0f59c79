#pragma once

#include "engine/core/event.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"
#include "engine/scene/component.h"

namespace gm {

class Map_Level_Item;

// Turns the camera rig around the planet: by dragging, with inertia after the finger lifts, and smoothly or at once to
// the targets that the map's panels give. Angles are degrees; the rig's pitch (its X angle, 0..360) stays within
// 270..clamp_X, so that the view never passes a pole.
class MapCameraRotator : public Component {
public:
    static constexpr float kLowestPitch = 270;

    float speedRotating = 5;
    float clamp_X = 350;
    float multiplySpeedToPole = 2; // horizontal-turn factor reached at clamp_X
    float maxTimeSimulatingInertia = 2.5f;
    float inertiaDeceleration = 0.45f;
    float maxClampInertia = 0.45f; // largest inertia step per axis
    Event<> EventOnRotate;

    void Init(float minDistToRotateEvent) { _minDistToRotateEvent = minDistToRotateEvent; }
    void SetLockRotate_bySwipe(bool lockFlag) { _lockRotate = lockFlag; }
    bool IsLockedRotate() const { return _lockRotate; }
    void SetCanRotateWithTouch(bool isCanRot) { _isCanRotateWithTouch = isCanRot; }

    void RotateToTargetRot(Quat targetRot);
    void RotateToTargetRotFast(Quat targetRot);
    void RotateToLevel(const Map_Level_Item& mapLevelItem);
    void RotateToTarget_RocketButton();
    void RotateToTarget_CinemaMarker();
    bool IsRotatingToTarget() const { return _isRotatingToTargetRot; }

    void RotateWithTouch(Vec2 mousePos);
    // One step of a drag or of inertia: pitch by dir.y, then yaw by dir.x, faster toward the pole.
    void RotateByDir(Vec2 dir);
    void SimulateInertia();

private:
    void OnEnable() override { _currentTimeSimulatingInertia = maxTimeSimulatingInertia; }
    void OnFrame() override;
    void TrackTouch();
    bool IsPitchAllowed(float pitch) const { return pitch >= kLowestPitch && pitch <= clamp_X; }

    bool _isRotatingToTargetRot = false;
    Quat _targetRot;
    Vec2 _dir;
    Vec2 _prevTochPos;
    bool _touchOnGO = false;
    float _dist = 0;
    float _minDistToRotateEvent = 1; // pixels a frame; the click manager hands it its tap threshold
    float _angle = 0;
    float _minAngleToStopRot = 0.01f;
    float _currentTimeSimulatingInertia = 0;
    float _coef = 1;
    bool _isRotatingWithTouch = false;
    bool _lockRotate = false;
    bool _isCanRotateWithTouch = true;
};

// Switches the planet's view between its main camera and the coarse one that feeds the blurred background.
class PlanetCamerasManager : public Component {
public:
    enum class CameraType { Main, Bluring };

    Ref<Node> _mainCamera, _bluringCamera;

    void EnableCameraByType(CameraType cameraType);
    void DisableCameraByType(CameraType cameraType);

    // The softened view is drawn at a tenth of the screen's width and height: the stretching softens it, cheaply.
    static constexpr int kBluringDivisor = 10;

private:
    void OnCreate() override;
    Ref<Node> CameraOf(CameraType type) const { return type == CameraType::Main ? _mainCamera : _bluringCamera; }
};

} // namespace gm
