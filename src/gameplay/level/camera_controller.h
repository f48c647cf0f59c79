#pragma once

#include "engine/math/curve.h"
#include "engine/math/random.h"
#include "engine/scene/node.h"

namespace gm {

class Animator;
class Camera;
class Car_Player;

// The level's camera rig. It follows the player's car rigidly, at a fixed heading, and answers the turbo and bombs.
class CameraController : public Component {
public:
    Ref<Node> CenteringPoint; // the point of the rig that is kept on the car
    Ref<Camera> Cam;
    Ref<Animator> FinishAnimator; // "is_FINISH"

    // The turbo's phase rises from 0 to 1 while it runs, and falls back afterwards. The curves read that phase.
    float SpeedCameraWhileTurbo = 1; // phase a second
    float SpeedCameraWhileReturnDefaultPos = 1;
    Curve CurveDistancingStartNitro;
    bool UseFOV = false;
    float CamFOV_Turbo = 100;
    bool UseDistancingCamera = false;
    Vec3 PosDistacingWhileTurbo;
    bool UseShakeCamera = false;
    Curve CurveShakeCamera;
    float ShakeX = 0.2f;
    float ShakeZ = 0.2f;
    float SpeedShake = 0.1f; // the share of a shake that is applied

    // It moves ahead of whatever turns to face it.
    CameraController() { SetOrder(-10); }

    void SetStartPosition(const Node& startPoint);
    void SetTrackObject(Car_Player& trackObj);
    void CameraTurbo() { _phaseTrend = Trend::Rising; }
    void ReturnCameraToDefaultPos() { _phaseTrend = Trend::Falling; }
    // Back to the usual place and view at once, for a moment that takes the view over.
    void EndTurboView();
    void SetFifnishAnim();

    // A bomb's shake; ignored while one lasts.
    void ShakeCamera(float powerShake, float during);
    // One jolt, which lasts until the rig is next placed.
    void ShakeCamera(float powerShake);

    float CurrentTimeDuring() const { return _currentTimeDuring; }
    float DefaultFieldOfView() const { return _defCamFOV; }
    void SetCurrentTimeDuring(float phase) { _currentTimeDuring = Clamp01(phase); }

private:
    enum class Trend { Resting, Rising, Falling };

    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override;
    Vec3 FollowTurbo();
    Vec3 Jolt(float rangeX, float rangeZ);
    Routine Shake(float power, float during);

    Ref<Node> _trackObj;
    Vec3 _dist; // from the car to the rig
    float _defCamFOV = 0;
    Trend _phaseTrend = Trend::Resting;
    float _currentTimeDuring = 0;
    RoutineHandle _shakeCamera_Cor;
    RandomStream _noise;
};

// Turns its node about the vertical as the pointer drags.
class CameraRotateAround : public Component {
public:
    float sensitivity = 3;
    float X = 0; // yaw
    float Y = 0; // pitch

private:
    void OnFrame() override;

    Vec2 _prevTochPos;
    bool _isRotate = false;
};

} // namespace gm
