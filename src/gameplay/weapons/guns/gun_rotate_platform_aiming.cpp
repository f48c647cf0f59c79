// Turning toward the target, one physics step at a time, and back to rest once it is gone.

#include "engine/math/scalar.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/weapons/guns/gun_rotate_platform.h"

namespace gm {
namespace {

constexpr float kFineBand = 0.005f; // below this the part is taken to point at its target

// A sector is a limit on one component of the part's local quaternion.
bool MayTurn(float component, float sector, float direction) {
    return (component < sector && direction > 0) || (component > -sector && direction < 0);
}

// The platform's sector of 1 or more is none, and 0 allows no coarse turn at all.
bool MayYaw(float component, float sector, float direction) {
    if (sector >= 1)
        return true;
    return sector != 0 && MayTurn(component, sector, direction);
}

} // namespace

void Gun_RotatePlatform::OnPhysicsStep() {
    if (!_initing || !Level_Controller::IsGamePlay || _isBasket)
        return;
    RotatePlatformFunc();
    RotateBarrelFunc();
}

Vec3 Gun_RotatePlatform::AimPoint() {
    const Vec3 seen = Target->Position();
    if (!Rotate_PredictionTarget)
        return seen;
    const Vec3 movement = seen - _lastTargetPossition;
    _lastTargetPossition = seen;
    return seen + movement * _distToCurrentTaget * Rotate_PredictionMultiplier;
}

void Gun_RotatePlatform::RotatePlatformFunc() {
    if (!RotatePlatform)
        return;
    if (!Target) {
        ReturnPlatformToRest();
        return;
    }
    _rotateToNormal_tTime = 0;
    const Vec3 offset = RotatePlatform->Position() - AimPoint();
    const float c = Cross(RotatePlatform->Forward(), offset).y;
    _whichWay = c;
    if (c > _stabilizeSector || c < -_stabilizeSector) {
        _rotateDirection = c > 0 ? -1.f : 1.f;
        if (MayYaw(RotatePlatform->LocalRotation().y, RotatePlatform_Sector, _rotateDirection))
            RotatePlatform->Rotate({0, RotateSpeed_Platform * _rotateDirection, 0});
    } else if (c > kFineBand || c < -kFineBand) {
        RotatePlatform->Rotate({0, -c, 0});
    }
}

void Gun_RotatePlatform::RotateBarrelFunc() {
    if (!RotateBarrel)
        return;
    if (!Target) {
        ReturnBarrelToRest();
        return;
    }
    const Vec3 offset = RotateBarrel_Point->Position() - Target->Position();
    const float c = Cross(RotateBarrel->Forward(), offset).x;
    _whichWay = c;
    if (c > _stabilizeSector_Vertical || c < -_stabilizeSector_Vertical) {
        const bool isDown = (c > 0 && offset.z < 0) || (c < 0 && offset.z > 0);
        const float direction = isDown ? -1.f : 1.f;
        if (MayTurn(RotateBarrel->LocalRotation().x, RotateBarrel_Sector, direction))
            RotateBarrel->Rotate({RotateSpeed_Barrel * direction, 0, 0});
    } else if (c > kFineBand || c < -kFineBand) {
        RotateBarrel->Rotate({-c, 0, 0});
    }
}

// The platform's clock is the one that the barrel reads too.
void Gun_RotatePlatform::ReturnPlatformToRest() {
    if (RotateToNormal_TimeToRotate == 0)
        return;
    _rotateToNormal_tTime += Time::Delta();
    if (_rotateToNormal_tTime <= RotateToNormal_TimeToRotate)
        return;
    const float yaw = RotatePlatform->LocalEuler().y;
    RotatePlatform->Rotate({0, (yaw < 180 ? -1.f : 1.f) * RotateSpeed_Platform, 0});
    const float newYaw = RotatePlatform->LocalEuler().y;
    if (newYaw <= RotateSpeed_Platform && newYaw >= -RotateSpeed_Platform)
        _rotateToNormal_tTime = 0;
}

void Gun_RotatePlatform::ReturnBarrelToRest() {
    if (RotateToNormal_TimeToRotate == 0 || RotateBarrel->LocalRotation().x == 0 ||
        _rotateToNormal_tTime <= RotateToNormal_TimeToRotate)
        return;
    const float pitch = RotateBarrel->LocalEuler().x;
    if (pitch <= RotateSpeed_Barrel && pitch >= -RotateSpeed_Barrel)
        RotateBarrel->SetLocalRotation(Quat::Identity);
    else
        RotateBarrel->Rotate({(pitch < 180 ? -1.f : 1.f) * RotateSpeed_Barrel, 0, 0});
}

} // namespace gm
