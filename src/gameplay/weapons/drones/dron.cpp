/*
 * Docks a drone on a point, flies it toward a node and looks for enemies at intervals. Init copies
 * the upgrade's values, claims a home and decides whether the drone is active. Each physics step
 * then measures the way to _targetToMove, works out the shares of thrust and turn, and applies
 * them. Targets arrive through the virtual SetTarget, whose base version only ends the homeward
 * state, so a kind of drone that reacts to a target overrides it.
 */
#include "gameplay/weapons/drones/dron.h"

#include "engine/physics/rigid_body.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/game/arena.h"
#include "gameplay/garage/test_room/test_room_controller.h"
#include "gameplay/level/level_controller.h"

namespace gm {

namespace {

constexpr float kSlowTurnNearHome = 3.5f; // units

// Twice the arc cosine of the quaternions' dot product, in degrees.
float AngleBetween(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The cap keeps
    // rounding from passing acos a value above 1. A dot product of 0.5 gives 120 degrees.
    const float dot = std::min(std::abs(Dot(a, b)), 1.f);
    return dot >= 1 ? 0 : 2 * std::acos(dot) * kRadToDeg;
}

} // namespace

// The home must be connected before _active is worked out: in a level a drone without one stays
// idle, while elsewhere it may be active without a home.
void Dron::Init(const Upgrade& upgrade) {
    _speedAcseleration = upgrade.SpeedAcseleration;
    _rotateSpeed = upgrade.RotateSpeed;
    _maxSpeed = upgrade.MaxSpeed;
    _useSmoothRot = upgrade.UseSmoothRot;
    ConnectDronToPlayerFreeDronePoint();
    _isGoToDefPos = true;
    if (!arena::InTestRoom()) {
        if (const Ref<Level_Controller> level = Level_Controller::Instance())
            _enemyGenerator = level->Enemy_Generator;
    }
    // Without a home it would chase nothing forever.
    _active = IsEnabled() && (_playerDronPoint || !arena::InLevel());
}

void Dron::ConnectDronToPlayerFreeDronePoint() {
    if (arena::InLevel()) {
        const Ref<Level_Controller> level = Level_Controller::Instance();
        Car_Player::DronPoint* point = level && level->Player ? level->Player->GetFreeDronePoint() : nullptr;
        if (!point) {
            Log::Warning("{} finds no free drone point, and stays idle", Describe());
            return;
        }
        point->isConnectedDrone = true;
        // In a level the home is also the first node to fly to. The test room sets only the home,
        // so OnPhysicsStep does nothing there until a node to move to is given.
        _playerDronPoint = _targetToMove = point->point;
    } else if (arena::InTestRoom()) {
        if (const Ref<TestRoomController> room = TestRoomController::Instance())
            _playerDronPoint = room->pointPlaceDrone;
    }
}

void Dron::SetTarget(Ref<Node>, float) {
    _isGoToDefPos = false;
}

// Having no target is passed on as a null node at distance 0, so overrides must accept null. The
// flag is cleared last, so it ends false here whatever the override did.
void Dron::SetTarget(const std::optional<TargetData>& targetData) {
    if (targetData)
        SetTarget(targetData->target, targetData->distanceToTarget);
    else
        SetTarget(nullptr, 0);
    _isGoToDefPos = false;
}

void Dron::BackToDronePoint(Ref<Node> target) {
    _isGoToDefPos = true;
    _targetToMove = target;
}

std::optional<TargetData> Dron::FindTarget() const {
    const Arena* arena = Arena::Current();
    return arena ? arena->TargetFor(node().Position(), _radiusFindTarget) : std::nullopt;
}

// The result is no longer of unit length, so Turn normalizes it. With the default limit, a pure
// pitch of 30 degrees has x of about 0.26, is cut to 0.1 and ends near 12 degrees.
Quat Dron::ClampQuatornion(Quat quat) const {
    quat.x = Clamp(quat.x, -ClampXZ, ClampXZ);
    quat.z = Clamp(quat.z, -ClampXZ, ClampXZ);
    return quat;
}

void Dron::UpdateTargetPosition() {
    _targetPos = _targetToMove->Position();
}

void Dron::OnPhysicsStep() {
    if (arena::InShowroom() || !Rigidbody_RB)
        return;
    if (!_active || !_targetToMove)
        return;
    UpdateTargetPosition();
    const Vec3 toTarget = _targetPos - node().Position();
    const Quat wanted = Quat::LookRotation(toTarget);
    _distToTarget = toTarget.Length();
    if (_distToTarget > _minDistToTargetToStopMove) {
        UpdateShares(_distToTarget, wanted);
        // The limit is compared with the squared speed, so 80 means about 8.9 units a second. It
        // only holds back thrust and does not brake a drone that is already faster.
        if (Rigidbody_RB->Velocity().SqrLength() < _maxSpeed)
            Rigidbody_RB->AddForce(node().Forward() * (_speedAcseleration * _smoothMove), ForceMode::Acceleration);
    }
    // The turn has a smaller stopping distance than the thrust: with the defaults, between 0.15
    // and 0.25 units the drone only turns, using the shares from an earlier step.
    if (_distToTarget > _minDistToTargetToStopRot)
        Turn(_distToTarget, wanted);
}

// Near the point the thrust falls off; a drone with smooth rotation also turns the slower, the further it must.
void Dron::UpdateShares(float distance, Quat wanted) {
    if (distance < _maxDistToSmoothSpeed) {
        // With the defaults, 1.25 units away gives 1.25 / 2.5 * 0.1 = 0.05 of the thrust. The
        // share does not fade in from 1: it drops to about 0.1 as soon as the distance is under
        // 2.5.
        _smoothMove = distance / _maxDistToSmoothSpeed * _slowlyMoveCoef;
    } else {
        _smoothMove = 1;
        _stabilize = 1;
    }
    if (!_useSmoothRot)
        return;
    if (distance < _minDistToSmoothRot) {
        const float angle = AngleBetween(node().Rotation(), wanted);
        // With the defaults, 45 degrees off leaves 0.55 of the turn speed, and anything over 100
        // degrees gets the fixed 0.11.
        _stabilize = angle > _maxSmoothRot ? _minStab : 1 - angle / _maxSmoothRot;
    } else {
        _stabilize = 1;
    }
}

// The budget is per step, not per second.
void Dron::Turn(float distance, Quat wanted) {
    const bool isNearHome = distance <= kSlowTurnNearHome && _isGoToDefPos;
    // A turn speed of 1 with a share of 0.55 allows 0.55 degrees this step, or 0.275 near home at
    // the default coefficient.
    const float budget = _rotateSpeed * _stabilize * (isNearHome ? _slowlyRotCoef : 1);
    node().SetRotation(ClampQuatornion(RotateTowards(node().Rotation(), wanted, budget)).Normalized());
}

void Dron::GlideTo(Ref<Node> point) {
    if (!point)
        return;
    // The share is of the gap that remains, so the glide slows as it closes in: at speed 10 and a
    // step of 0.02 s it is 0.2, and a gap of 5 becomes 4, then 3.2. The clamp prevents
    // overshooting.
    const float share = Clamp01(_speedAcseleration * Time::PhysicsStep());
    node().SetPosition(Lerp(node().Position(), point->Position(), share));
}

// The two grounds differ here, not only in what they offer: a level's drone lets go of its target when none is near,
// and waits for the enemies' generator first; the room's keeps aiming at the last until the room gives another.
Routine Dron::CheckTarget() {
    if (arena::InLevel()) {
        co_await Until([] {
            const Ref<Level_Controller> level = Level_Controller::Instance();
            return level && level->Enemy_Generator;
        });
        _enemyGenerator = Level_Controller::Instance()->Enemy_Generator;
        // This loop has no exit of its own and runs until the routine is stopped. It searches
        // within _radiusCheckTarget, whereas the test room's search below goes through FindTarget
        // and _radiusFindTarget.
        while (true) {
            co_await Seconds(kTimeToNextCheck);
            const Ref<Level_Controller> level = Level_Controller::Instance();
            const std::optional<TargetData> nearest =
                level ? level->TargetFor(node().Position(), _radiusCheckTarget) : std::nullopt;
            SetTarget(nearest ? nearest->target : nullptr, nearest ? nearest->distanceToTarget : 0);
        }
    }
    while (arena::InTestRoom()) {
        co_await PlayStarts();
        co_await Seconds(kTimeToNextCheck);
        if (const std::optional<TargetData> found = FindTarget())
            SetTarget(found);
    }
}

} // namespace gm
