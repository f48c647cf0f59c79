/*
 * Spins a physics body by finger drags and, on the map, turns it to the nearest level once the
 * spin dies down. A drag adds torque and sets _isRotating; OnFrame waits for the finger to lift
 * and the body to slow, then CheckRotate_NEW may start a snap. The snap moves the rotation
 * directly, a step per frame, until the target is reached.
 */
#include "gameplay/map/input/rotate_obj_with_touch.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "gameplay/game/arena.h"
#include "gameplay/game/game.h"
#include "gameplay/map/input/first_touch.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/map/planet/map_planet.h"

namespace gm {

void RotateObjWithTouch::OnPointerUp(const PointerEvent&) {
    if (_onMouseEnter)
        PressButton();
}

void RotateObjWithTouch::PressButton() {
    if (!Input::IsPointerOverInterface())
        EventOnClick.Fire();
}

void RotateObjWithTouch::OnFrame() {
    if (!RotateRB)
        return;
    // Touches are not read during a snap, so a drag cannot pull against it.
    if (_isSnapping) {
        Snap();
        return;
    }
    if (!_isOn || Input::IsPointerOverInterface())
        return;
    TrackTouch();
    // The finger's torque shows in the body's spin only after a physics step, so the spin is judged once it lifts.
    const bool held = !Input::Touches().empty();
    if (_isRotating && !held && RotateRB->AngularVelocity().Length() < MinAngularVelocity) {
        // Other game states get the end event without a snap. On the map the snap may already have
        // been started when the event fires.
        if (Game::currentState == Game::GameState::Map)
            CheckRotate_NEW();
        _isRotating = false;
        EventOnEndRotate.Fire();
    }
}

void RotateObjWithTouch::TrackTouch() {
    const std::optional<Touch> touch = FollowFirstTouch(_prevTochPos, _touchOnGO);
    if (touch && touch->Phase == TouchPhase::Moved)
        RotateRB_ByVector(touch->Position);
}

// Adds the fixed offset to the pitch and yaw of the direction, then negates the yaw and drops the
// roll. A direction at (20, 40) gives (kDefDel.x + 20, -(kDefDel.y + 40), 0).
Quat RotateObjWithTouch::SnapRotation(Vec3 towards) {
    quatFromPlanetToTarget = Quat::LookRotation(towards);
    eulerFromPlanetToTarget = quatFromPlanetToTarget.EulerAngles();
    eulerNew = {kDefDel.x + eulerFromPlanetToTarget.x, -(kDefDel.y + eulerFromPlanetToTarget.y), 0};
    quaternionNew = Quat::Euler(eulerNew);
    return quaternionNew;
}

// The farther from the target, the faster: within 30 degrees the pace eases from 30 down to 10.
void RotateObjWithTouch::Snap() {
    Node& body = RotateRB->node();
    // Worked out anew each frame, so the snap follows a target that moves.
    const Quat target = SnapRotation(TargetToMove->LocalPosition() - node().LocalPosition());
    _angleFromTo = Angle(body.Rotation(), target);
    // The added 10 keeps the last degrees from stalling. With ranges of 30 and 20, an angle of 15
    // gives 15 * 20 / 30 + 10 = 20, and then _koef2 is 200 / 180, about 1.11.
    _koef1 = _angleFromTo < _oldRange ? _angleFromTo * _newRange / _oldRange + 10 : _angleFromTo;
    _koef2 = _koef1 * 10 / 180;
    body.SetRotation(RotateTowards(body.Rotation(), target, SpeedRotate * 7 * _koef2 * Time::Delta()));
    if (Angle(body.Rotation(), target) < _minAngle) {
        // Lands exactly on the target, leaving no remainder of up to _minAngle.
        body.SetRotation(target);
        _isSnapping = false;
    }
}

void RotateObjWithTouch::RotateRB_ByVector(Vec2 mousePos) {
    RotateRB->SetVelocity({});
    Vec2 step = (mousePos - _prevTochPos) * SpeedRotate;
    // The test room runs slowed down, and the torque must not be.
    if (arena::InTestRoom() && Time::Scale() > 0)
        step = step / (Time::Scale() * Time::Scale() * Time::PhysicsStep());
    // In the test room at a scale of 0.5 and a physics step of 0.02, the division above is by
    // 0.005, making the step 200 times larger. A scale of zero skips it, as it would divide by
    // zero.
    _pos = step * Time::Delta();
    _dist = Distance(mousePos, _prevTochPos);
    // The threshold decides only whether this counts as rotating; the torque below is applied for
    // smaller movements too.
    if (_dist > _minDistToRotateEvent) {
        EventOnRotate.Fire();
        _isRotating = true;
    }
    // Sideways movement spins the body about the vertical axis, and up or down movement about the
    // horizontal one unless UseRotate_OnlyX is set.
    RotateRB->AddTorque(Vec3::Down * _pos.x);
    if (!UseRotate_OnlyX)
        RotateRB->AddTorque(Vec3::Right * _pos.y);
    _prevTochPos = mousePos;
}

void RotateObjWithTouch::CheckRotate_NEW() {
    const Camera* camera = Camera::Main();
    const Ref<Map_Controller> map = Map_Controller::Instance();
    // MapPlanet stands in only when there is no map controller; a controller without a current
    // planet ends the check.
    const Ref<Map_Planet> planet = map ? map->GetCurrentPlanet() : MapPlanet;
    if (!camera || !planet)
        return;
    const Vec3 eye = camera->node().Position();
    Ref<Node> nearest;
    float nearestDistance = 0;
    for (const Ref<Map_Level_Item>& item : planet->Levels) {
        if (!item->TransformLevelBase)
            continue;
        const float distance = Distance(eye, item->TransformLevelBase->Position());
        if (!nearest || distance < nearestDistance) {
            nearest = item->TransformLevelBase;
            nearestDistance = distance;
        }
    }
    // Nearest is measured in a straight line from the camera. If even that level is beyond the
    // limit, the body stays where it stopped.
    if (nearest && nearestDistance <= MaxDistToLevel_Map)
        RotateToTransform(*nearest);
}

// Only marks the goal by moving TargetToMove there, which must be set; OnFrame does the turning.
void RotateObjWithTouch::RotateToTransform(const Node& targetTransform) {
    TargetToMove->SetPosition(targetTransform.Position());
    _isSnapping = true;
}

void RotateObjWithTouch::FastRotateToGO(const Node& targetGO) {
    RotateRB->node().SetRotation(SnapRotation(targetGO.Position() - node().Position()));
    // Ends a snap under way, which would otherwise turn the body back toward its old target.
    _isSnapping = false;
}

} // namespace gm
