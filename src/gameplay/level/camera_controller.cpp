#include "gameplay/level/camera_controller.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/screen_effect.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/level/level_anim.h"

namespace gm {
namespace {

constexpr float kMinDistToReturnCamera = 0.01f;
constexpr float kCarMiddle = 1;          // units above the car's origin
constexpr float kClearViewRadius = 3.8f; // units about the car, enough for a car and a little road

} // namespace

void CameraController::OnCreate() {
    Cam->SetEnabled(true);
}

void CameraController::SetStartPosition(const Node& startPoint) {
    node().Translate(startPoint.Position() - CenteringPoint->Position(), Space::World);
}

void CameraController::SetTrackObject(Car_Player& trackObj) {
    _trackObj = trackObj.node();
    if (const Ref<MotionBlurEffect> motion = Cam->node().Get<MotionBlurEffect>())
        motion->SetEnabled(false);
    else
        Log::Error("{} has no motion-blur effect", Cam->node().Name());
    _defCamFOV = Cam->FieldOfView;

    SetStartPosition(*_trackObj);
    _dist = node().Position() - _trackObj->Position();
    trackObj.OnTurboStart.Add(this, &CameraController::CameraTurbo);
    trackObj.OnTurboStop.Add(this, &CameraController::ReturnCameraToDefaultPos);
}

void CameraController::EndTurboView() {
    _phaseTrend = Trend::Resting;
    SetCurrentTimeDuring(0);
    if (UseFOV)
        Cam->FieldOfView = _defCamFOV;
}

void CameraController::SetFifnishAnim() {
    FinishAnimator->SetBool(level_anim::kIsFinish, true);
}

void CameraController::OnLateFrame() {
    if (!_trackObj)
        return;
    node().SetPosition(_trackObj->Position() + _dist + FollowTurbo());
    // Trees and houses between the camera and the car give way, wherever the car has driven to.
    Atmosphere& air = Environment::Current();
    air.KeptInSight = _trackObj->Position() + Vec3::Up * kCarMiddle;
    // Only while this rig films the car: a cinematic's own camera looks from elsewhere, at a car that may be hidden.
    const bool isFilming = Cam && Cam->IsEnabled() && Cam->node().IsActive() && _trackObj->IsActive();
    air.KeptInSightRadius = isFilming ? kClearViewRadius : 0;
}

void CameraController::OnDisable() {
    Environment::Current().KeptInSightRadius = 0;
}

// Moves the phase on and sets the field of view. Gives the rig's offset from its usual place.
Vec3 CameraController::FollowTurbo() {
    if (_phaseTrend == Trend::Resting)
        return Vec3::Zero;
    const bool isRising = _phaseTrend == Trend::Rising;
    const float speed = isRising ? SpeedCameraWhileTurbo : -SpeedCameraWhileReturnDefaultPos;
    SetCurrentTimeDuring(_currentTimeDuring + speed * Time::Delta());

    float amount = CurveDistancingStartNitro.Evaluate(_currentTimeDuring);
    if (UseDistancingCamera && !isRising && (PosDistacingWhileTurbo * amount).Length() < kMinDistToReturnCamera) {
        _phaseTrend = Trend::Resting;
        amount = 0;
    }
    if (UseFOV)
        Cam->FieldOfView = LerpUnclamped(_defCamFOV, CamFOV_Turbo, amount);

    Vec3 offset = UseDistancingCamera ? PosDistacingWhileTurbo * amount : Vec3::Zero;
    if (UseShakeCamera && isRising)
        offset += Jolt(ShakeX, ShakeZ) * CurveShakeCamera.Evaluate(_currentTimeDuring);
    return offset;
}

Vec3 CameraController::Jolt(float rangeX, float rangeZ) {
    if (Time::Delta() == 0)
        return Vec3::Zero; // the picture stands still behind the pause panel
    return Vec3{_noise.Range(-rangeX, rangeX), 0, _noise.Range(-rangeZ, rangeZ)} * Clamp01(SpeedShake);
}

void CameraController::ShakeCamera(float powerShake, float during) {
    if (_trackObj && !_shakeCamera_Cor.IsRunning())
        _shakeCamera_Cor = StartRoutine(Shake(ShakeX * powerShake, during));
}

void CameraController::ShakeCamera(float powerShake) {
    node().Translate(Jolt(powerShake, powerShake), Space::World);
}

Routine CameraController::Shake(float power, float during) {
    for (float elapsed = 0; elapsed < during; elapsed += Time::Delta()) {
        co_await EndOfFrame(); // after the rig has been placed
        ShakeCamera(power);
    }
}

void CameraRotateAround::OnFrame() {
    if (Input::PointerReleased())
        _isRotate = false;
    if (Input::PointerPressed()) {
        _isRotate = true;
        _prevTochPos = Input::PointerPosition();
    }
    if (!_isRotate)
        return;

    const Vec2 step = (Input::PointerPosition() - _prevTochPos) * sensitivity * Time::Delta();
    X = node().LocalEuler().y + step.x * sensitivity;
    node().SetLocalEuler({-Y, X, 0});
    _prevTochPos = Input::PointerPosition();
}

} // namespace gm
