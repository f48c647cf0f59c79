/*
 * Turns a rigid body about the vertical in two ways: a drag adds torque and leaves the rest to
 * physics, while an automatic turn writes the yaw directly, one step a frame. OnFrame gives the
 * automatic turn precedence and skips input and the return timer until it ends. A moving drag
 * clears that timer; once it runs out, the body is turned back to the stored default yaw.
 */
#include "gameplay/garage/garage_rotate_obj_with_touch.h"

#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"

namespace gm {

void GarageRotateObjWithTouch::OnStart() {
    StartRoutine(TakeDefaultAngle());
}

Routine GarageRotateObjWithTouch::TakeDefaultAngle() {
    // Unless SetCurrentAngleAsDefault is called earlier, _defAngle is 0 during this wait and
    // automatic turns are measured from yaw 0.
    co_await Seconds(StartTimeToSetCurrentAngle);
    SetCurrentAngleAsDefault();
}

void GarageRotateObjWithTouch::SetCurrentAngleAsDefault() {
    _defAngle = BodyYaw();
}

float GarageRotateObjWithTouch::BodyYaw() const {
    return RotateRB->node().Euler().y;
}

void GarageRotateObjWithTouch::SetBodyYaw(float yaw) {
    Node& body = RotateRB->node();
    const Vec3 euler = body.Euler();
    body.SetEuler({euler.x, yaw, euler.z});
}

void GarageRotateObjWithTouch::RotateToAngle(float angle, bool isFast) {
    _auto = true;
    _auto_rotateAngle = angle;
    _auto_fast = isFast;
}

void GarageRotateObjWithTouch::TurnOnSector(CategrEnum::Types type) {
    for (const Sector& sector : Sectors)
        sector.SectorGO->SetActive(sector.SectorType == type);
}

void GarageRotateObjWithTouch::TurnOffAllSector() {
    for (const Sector& sector : Sectors)
        sector.SectorGO->SetActive(false);
}

void GarageRotateObjWithTouch::OnFrame() {
    if (_auto) {
        if (RotateAngle(_auto_rotateAngle, _auto_fast)) {
            _auto = false;
            _auto_fast = false;
        }
        return;
    }
    if (IsOn)
        ReadInput();
    if (UseReturnToDefPos)
        ReturnToDefault();
}

void GarageRotateObjWithTouch::ReadInput() {
    const std::span<const Touch> touches = Input::Touches();
    if (!touches.empty()) {
        const Touch& touch = touches.front();
        if (touch.Phase == TouchPhase::Began)
            _prevTochPos = touch.Position;
        else if (touch.Phase == TouchPhase::Moved)
            RotateRB_ByVector(touch.Position);
        else if (touch.IsOver())
            IsOn = false;
        return;
    }
    if (Input::PointerPressed()) {
        _mouseBtnDown = true;
        // Starting from the press position makes the first movement zero, whatever position the
        // last drag ended at.
        _prevTochPos = Input::PointerPosition();
    }
    if (Input::PointerReleased()) {
        IsOn = false;
        _mouseBtnDown = false;
    }
    if (_mouseBtnDown)
        RotateRB_ByVector(Input::PointerPosition());
}

// After a pause the car is turned back, and held there while no drag comes.
void GarageRotateObjWithTouch::ReturnToDefault() {
    _currentTimeToRetDefPos += Time::Delta();
    if (_currentTimeToRetDefPos <= TimeToRetDefPos)
        return;
    // Runs once after a drag: the spin it left is stopped before the yaw is written directly.
    if (_isFirestTurnToDefPos) {
        RotateRB->SetKinematic(true);
        RotateRB->SetKinematic(false);
        RotateRB->SetAngularVelocity({});
        _isFirestTurnToDefPos = false;
    }
    RotateToAngle(0, false);
}

void GarageRotateObjWithTouch::RotateRB_ByVector(Vec2 position) {
    _currentTimeToRetDefPos = 0;
    _isFirestTurnToDefPos = true;
    RotateRB->SetVelocity({});
    // A move of 10 units in a 0.02 s frame at speed 20 gives 10 * 0.02 * 20 = 4.
    _pos = (position - _prevTochPos) * (Time::Delta() * SpeedRotate);
    // Only the horizontal drag turns it: right one way, left the other.
    RotateRB->AddTorque(Vec3::Down * _pos.x);
    _prevTochPos = position;
}

bool GarageRotateObjWithTouch::RotateAngle(float angle, bool fast) {
    const float targetYaw = _defAngle + angle;
    const Quat target = Quat::Euler(0, targetYaw, 0);
    Node& body = RotateRB->node();
    const Vec3 euler = body.Euler();
    // Only yaw is compared, so a tilt of the body cannot keep the turn from ending. Rotations also
    // take the short way: from 350 to 10 is 20 degrees.
    const Quat flat = Quat::Euler(0, euler.y, 0);
    _currentAngle = Angle(flat, target);
    if (_currentAngle > kMinAngle) {
        // At speed 20 the slow step is 70 degrees a second. The fast one is 1400 degrees a call,
        // more than any gap, so it arrives in one step and settles on the next call.
        const float step = fast ? SpeedRotate * SpeedRotate * kKoefRot : SpeedRotate * kKoefRot * Time::Delta();
        const float yaw = RotateTowards(flat, target, step).EulerAngles().y;
        body.SetEuler({euler.x, yaw, euler.z});
        return false;
    }
    RotateRB->SetKinematic(true);
    SetBodyYaw(targetYaw);
    RotateRB->SetAngularVelocity({});
    RotateRB->SetKinematic(false);
    return true;
}

} // namespace gm
