/*
 * Each physics step lets go of both turn buttons, then presses at most one, by how far the car's
 * yaw is from the stick's direction as the main camera sees it.
 */
#include "gameplay/hud/controls/hud_joistick.h"

#include "engine/render/camera.h"
#include "engine/ui/controls/virtual_stick.h"
#include "gameplay/cars/player/car_player.h"

namespace gm {
namespace {

constexpr float kLerpPerTurnSpeed = 0.045f / 3;

} // namespace

void HUD_Joistick::Init(Ref<Car_Player> carPlayer) {
    _player = carPlayer;
    if (!_player)
        return;
    LetGo();
    _timeLerp = _player->Turn_Speed * kLerpPerTurnSpeed;
}

void HUD_Joistick::LetGo() {
    if (!_player)
        return;
    _player->GUI_LeftButton(false);
    _player->GUI_RightButton(false);
}

void HUD_Joistick::OnPhysicsStep() {
    LetGo();
    const float stickAngle = std::atan2(Joystick->Horizontal(), Joystick->Vertical()) * kRadToDeg;
    const Camera* camera = Camera::Main();
    if (!_player || !camera || stickAngle == 0)
        return;

    const float heading = _player->node().Euler().y - _offset;
    // With _timeLerp at 0.5, a car 10 degrees off gives 5 and is steered; under 0.16 degrees
    // neither side is pressed.
    const float turn = DeltaAngle(heading, stickAngle + camera->node().Euler().y) * Clamp01(_timeLerp);
    _player->GUI_RightButton(turn > _amplitude);
    _player->GUI_LeftButton(turn < -_amplitude);
}

} // namespace gm
