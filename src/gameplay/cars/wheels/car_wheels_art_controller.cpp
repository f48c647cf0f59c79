/*
 * Animates wheels and tracks from the speed and steering angle that callers supply. SetRotate
 * turns the wheels at once and sets the scroll factor of the track, whereas SetTargetRotateTurn
 * only stores a goal that OnFrame approaches. RotateWheelsByDirection derives both inputs from how
 * its node moved since the last frame.
 */
#include "gameplay/cars/wheels/car_wheels_art_controller.h"

#include "gameplay/cars/wheels/offset_texture.h"
#include "gameplay/game/arena.h"
#include "gameplay/game/game_funcs.h"

namespace gm {

void Car_WheelsArt_Controller::OnStart() {
    // Without a garage chassis _isChassyGo stays false, so SetRotate never touches the track's
    // texture.
    if (!Chassy_Garage_Obj)
        return;
    _isChassyGo = !arena::InShowroom();
    Chassy_Garage_Obj->SetActive(!_isChassyGo);
    Chassy_Game_Obj->SetActive(_isChassyGo);
    // The texture's own factor starts at 1, so it would scroll before the first SetRotate.
    if (_isChassyGo)
        Chassy_Game_OffsetTexture->SetPercent(0);
}

void Car_WheelsArt_Controller::SetRotate(float speed, bool goBack) {
    const float signedSpeed = goBack ? -speed : speed;
    if (_isChassyGo)
        Chassy_Game_OffsetTexture->SetPercent(signedSpeed);

    const float degrees = signedSpeed * SpeedMultiplier;
    // Kept even though the wheels are turned directly below, because OnFrame rebuilds the first
    // two from it. At a SpeedMultiplier of 7, a speed of 2 adds 14 degrees, so 355 wraps to 9.
    _spin = Repeat(_spin + degrees, 360);
    const Quat turn = Quat::AngleAxis(degrees, Vec3::Right);
    for (const Ref<Node>* wheel : WheelSlots()) {
        if (*wheel)
            (*wheel)->SetLocalRotation((*wheel)->LocalRotation() * turn);
    }
}

void Car_WheelsArt_Controller::SetTargetRotateTurn(float turnAngle) {
    _isRotateTurn = true;
    _targetTurnAngle = invertTurn ? -turnAngle : turnAngle;
}

void Car_WheelsArt_Controller::OnFrame() {
    if (!_isRotateTurn)
        return;
    _curTurnY = GameFuncs::ChangeValToByStep(_curTurnY, _targetTurnAngle, speedRotateTurn * Time::Delta());
    // Replaces the whole local rotation of the steered wheels, so the spin has to be part of it.
    const Quat pose = Quat::Euler(_spin, _curTurnY, 0);
    for (const Ref<Node>& wheel : {Wheel1, Wheel2}) {
        if (wheel)
            wheel->SetLocalRotation(pose);
    }
}

void RotateWheelsByDirection::OnFrame() {
    const Vec3 forward = node().Forward();
    const Vec3 position = node().Position();
    // The first frame has no earlier heading to compare. At a turnKoef of 100, a change of 0.2
    // degrees asks for a steering angle of 20.
    if (_hasDataPrevForward)
        wheelsArtController->SetTargetRotateTurn(SignedAngle(_prevForward, forward, Vec3::Up) * turnKoef);

    const Vec3 agreement = forward * (position - _prevPos).Normalized();
    // Ahead wins when the two axes disagree.
    const bool ahead = agreement.x > 0 || agreement.z > 0;
    const bool back = !ahead && (agreement.x < 0 || agreement.z < 0);
    wheelsArtController->SetRotate(ahead || back ? Distance(position, _prevPos) : 0, back);

    _prevPos = position;
    _prevForward = forward;
    _hasDataPrevForward = true;
}

} // namespace gm
