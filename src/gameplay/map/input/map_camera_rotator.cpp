/*
 * Turns the camera rig each frame from three sources: a target rotation, a finger's drag and the
 * inertia left by that drag. Drag and inertia share _dir and both go through RotateByDir, which
 * keeps the pitch in its band. The camera manager at the end switches between the sharp and the
 * coarse view.
 */
#include "gameplay/map/input/map_camera_rotator.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/scalar.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "gameplay/map/input/first_touch.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/map/planet/map_planet.h"

namespace gm {
namespace {

// Takes a pointer to member, so one null-checked path to the current planet serves both the rocket
// and the cinema targets.
Ref<Node> CurrentPlanetTarget(Ref<Node> Map_Planet::* target) {
    const Ref<Map_Controller> map = Map_Controller::Instance();
    const Ref<Map_Planet> planet = map ? map->GetCurrentPlanet() : nullptr;
    return planet ? (*planet).*target : nullptr;
}

} // namespace

void MapCameraRotator::OnFrame() {
    _isRotatingWithTouch = false;
    if (_isRotatingToTargetRot) {
        // A share of the remaining turn, not a fixed step: at speed 5 and a 0.02 second frame it
        // is 0.5, half the rest. Such easing only creeps up on the target, so the small angle
        // below ends it.
        const float t = Clamp01(speedRotating * 5 * Time::Delta());
        node().SetRotation(Lerp(node().Rotation(), _targetRot, t));
        _angle = Angle(node().Rotation(), _targetRot);
        if (_angle < _minAngleToStopRot)
            _isRotatingToTargetRot = false;
    }
    // Tested after the turn to a target, which therefore goes on under a pointer resting on a
    // panel, while drag and inertia wait.
    if (Input::IsPointerOverInterface())
        return;
    if (!_lockRotate)
        TrackTouch();
    if (!_isRotatingWithTouch)
        SimulateInertia();
}

void MapCameraRotator::TrackTouch() {
    const std::optional<Touch> touch = FollowFirstTouch(_prevTochPos, _touchOnGO);
    if (touch && touch->Phase == TouchPhase::Moved) {
        _isRotatingWithTouch = true;
        RotateWithTouch(touch->Position);
    }
}

void MapCameraRotator::RotateWithTouch(Vec2 mousePos) {
    if (!_isCanRotateWithTouch)
        return;
    // Restarts the inertia clock, so the glide has its full time once the finger stops moving.
    _currentTimeSimulatingInertia = 0;
    _dir = (_prevTochPos - mousePos) * (speedRotating * Time::Delta());
    _dist = Distance(mousePos, _prevTochPos);
    // Only a clear movement takes over from a turn to a target; smaller jitter still rotates the
    // rig but lets that turn go on.
    if (_dist > _minDistToRotateEvent) {
        EventOnRotate.Fire();
        _isRotatingToTargetRot = false;
    }
    RotateByDir(_dir);
    // The next step is measured from here, so each frame applies only its own movement.
    _prevTochPos = mousePos;
}

void MapCameraRotator::RotateByDir(Vec2 dir) {
    const Quat before = node().Rotation();
    node().Rotate({dir.y, 0, 0}, Space::Local);
    const float pitch = node().Rotation().EulerAngles().x;
    constexpr float kPitchOfUsualSpeed = 265;
    // Grows linearly with pitch. With the default settings, pitch 270 gives 5 * 1 / 85 + 1, about
    // 1.06, and pitch 350 gives 85 / 85 + 1 = 2.
    _coef = (pitch - kPitchOfUsualSpeed) * (multiplySpeedToPole - 1) / (clamp_X - kPitchOfUsualSpeed) + 1;
    // A fast drag can jump across either end of the band in one step, so the test is on the band, not one edge.
    if (!IsPitchAllowed(pitch))
        node().SetRotation(before);
    // Yaw turns about the world's axis and is applied even when the pitch step was taken back, so
    // a drag at the band's edge still slides sideways.
    node().Rotate({0, -(_coef * dir.x), 0}, Space::World);
}

void MapCameraRotator::SimulateInertia() {
    // OnEnable fills this clock, so nothing glides until a drag has set it to zero.
    if (_currentTimeSimulatingInertia >= maxTimeSimulatingInertia)
        return;
    _currentTimeSimulatingInertia += Time::Delta();
    const float t = Clamp01(_currentTimeSimulatingInertia / maxTimeSimulatingInertia);
    // Scales both axes together to keep the direction: with a limit of 0.45, (0.9, 0.3) becomes
    // (0.45, 0.15).
    if (std::abs(_dir.x) > maxClampInertia)
        _dir = _dir * std::abs(maxClampInertia / _dir.x);
    if (std::abs(_dir.y) > maxClampInertia)
        _dir = _dir * std::abs(maxClampInertia / _dir.y);
    // Fades to nothing over the time allowed: halfway through, with the default 0.45, the step is
    // 0.225 of _dir.
    RotateByDir(_dir * (inertiaDeceleration * (1 - t)));
}

void MapCameraRotator::RotateToTargetRot(Quat targetRot) {
    _targetRot = targetRot;
    _isRotatingToTargetRot = true;
}

void MapCameraRotator::RotateToTargetRotFast(Quat targetRot) {
    node().SetRotation(targetRot);
}

void MapCameraRotator::RotateToLevel(const Map_Level_Item& mapLevelItem) {
    RotateToTargetRot(mapLevelItem.node().Rotation());
}

void MapCameraRotator::RotateToTarget_RocketButton() {
    if (const Ref<Node> rocket = CurrentPlanetTarget(&Map_Planet::mapRocketButton))
        RotateToTargetRot(rocket->Rotation());
}

void MapCameraRotator::RotateToTarget_CinemaMarker() {
    if (const Ref<Node> cinema = CurrentPlanetTarget(&Map_Planet::mapCinemaMarker))
        RotateToTargetRot(cinema->Rotation());
}

void PlanetCamerasManager::OnCreate() {
    const Ref<Camera> bluring = _bluringCamera ? _bluringCamera->Get<Camera>() : nullptr;
    // Whole-number division: a 1920 by 1080 screen gives a 192 by 108 target.
    if (bluring && bluring->Target)
        bluring->Target->Resize(Screen::Width() / kBluringDivisor, Screen::Height() / kBluringDivisor);
}

void PlanetCamerasManager::EnableCameraByType(CameraType cameraType) {
    // Both go off before one comes on, so the two views are not left running together.
    for (const Ref<Node>& camera : {_mainCamera, _bluringCamera}) {
        if (camera)
            camera->SetActive(false);
    }
    if (const Ref<Node> camera = CameraOf(cameraType))
        camera->SetActive(true);
}

void PlanetCamerasManager::DisableCameraByType(CameraType cameraType) {
    if (const Ref<Node> camera = CameraOf(cameraType))
        camera->SetActive(false);
}

} // namespace gm
