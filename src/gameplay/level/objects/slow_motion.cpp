#include "gameplay/level/objects/slow_motion.h"

#include "engine/render/camera.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/game/converter_value.h"
#include "gameplay/game/game_funcs.h"
#include "gameplay/level/camera_controller.h"
#include "gameplay/level/enemy_generator.h"
#include "gameplay/level/level_controller.h"

namespace gm {

namespace {

constexpr float kSlowest = 0.1f;
constexpr float kScaleStep = Time::kDefaultPhysicsStep; // each frame
constexpr float kZoomDegrees = 15;
// Shares of the enemies' own speed.
constexpr float kEnemiesAtSlowest = 0.7f;
constexpr float kEnemiesAfterwards = 0.25f;
constexpr float kReleaseSeconds = 0.5f; // after the approach, before the enemies take their own pace again

bool IsPaused() {
    return Time::Scale() == 0;
}

Wait Unpaused() {
    return Until([] { return !IsPaused(); });
}

} // namespace

// The turbo stops here: its step waits while the car cannot be hurt, so it would run on through the moment, its jaws
// dimming the light, and the rig would keep writing the turbo's wider view over the narrowing.
SlowMotion::SlowMotion() {
    Level_Controller& level = *Level_Controller::Instance();
    Level_Controller::IsPlayerCanTakeDmg = false;
    if (level.Player)
        level.Player->StopTurbo();
    if (const auto rig = level.CameraControllerSystem) {
        rig->EndTurboView();
        _camera = rig->Cam;
        _fieldOfView = rig->DefaultFieldOfView();
    }
}

SlowMotion::~SlowMotion() {
    End();
}

Routine SlowMotion::SlowDown() {
    while (_scale > kSlowest) {
        co_await Unpaused();
        _scale -= kScaleStep;
        Apply(1);
        co_await NextFrame();
    }
}

Routine SlowMotion::Hold(float realSeconds) {
    for (float held = 0; held < realSeconds; held += Time::UnscaledDelta()) {
        co_await Unpaused();
        Time::SetScale(_scale); // resuming sets it to 1
        co_await NextFrame();
    }
}

Routine SlowMotion::SpeedUp() {
    while (_scale < 1) {
        co_await Unpaused();
        _scale = std::min(_scale + kScaleStep, 1.f);
        Apply(kEnemiesAfterwards);
        co_await NextFrame();
    }
    co_await Unpaused();
    End();
}

// On the shared helper: the enemies are let go even if the approach that slowed them is switched off first.
void SlowMotion::ReleaseEnemiesSoon() {
    GameFuncs::Instance().DoActionAfterTime(kReleaseSeconds, [] {
        if (const auto enemies = Level_Controller::Part(&Level_Controller::Enemy_Generator))
            enemies->SetDecelerating(false, 50);
    });
}

void SlowMotion::Apply(float enemySpeedAtFullTime) const {
    const auto between = [&](float atSlowest, float atFullTime) {
        return ConverterValue::ConvertValFromRange2Range(_scale, kSlowest, 1.f, atSlowest, atFullTime);
    };
    Time::SetScale(_scale);
    Time::SetPhysicsStep(Time::kDefaultPhysicsStep * _scale);
    if (_camera)
        _camera->FieldOfView = between(_fieldOfView - kZoomDegrees, _fieldOfView);
    if (const auto enemies = Level_Controller::Part(&Level_Controller::Enemy_Generator))
        enemies->DoDecelerationByPerc(between(kEnemiesAtSlowest, enemySpeedAtFullTime));
}

void SlowMotion::End() {
    if (std::exchange(_isOver, true))
        return;
    if (!IsPaused())
        Time::SetScale(1);
    Time::SetPhysicsStep(Time::kDefaultPhysicsStep);
    if (_camera)
        _camera->FieldOfView = _fieldOfView;
    Level_Controller::IsPlayerCanTakeDmg = true;
}

} // namespace gm
