#pragma once

#include <optional>

#include "gameplay/config/equipment_config.h"
#include "gameplay/weapons/drones/target_data.h"

namespace gm {

class EnemyGenerator;
class RigidBody;

// A flying companion of the player's car. It docks on a drone point, which is its home from then on. By default it
// flies nose first: it turns toward a point and thrusts ahead. Kinds that never leave home glide instead.
class Dron : public Component {
public:
    using Upgrade = DronsConfig::Dron::Upgrade;

    Ref<RigidBody> Rigidbody_RB;
    float ClampXZ = 0.1f; // limits the x and z of its quaternion, and so its tilt
    float _radiusFindTarget = 10;

    // The steering
    float _maxDistToSmoothSpeed = 2.5f; // nearer than this, the thrust falls with the distance
    float _slowlyMoveCoef = 0.1f;       // and is scaled by this
    float _minDistToTargetToStopMove = 0.25f;
    float _minDistToTargetToStopRot = 0.15f;
    float _slowlyRotCoef = 0.5f; // scales the turn near home
    // Nearer than this, a drone with smooth rotation turns the slower the further it must.
    float _minDistToSmoothRot = 4;
    float _maxSmoothRot = 100; // degrees
    float _minStab = 0.11f;

    // A drone that finds no free point on the car stays idle.
    virtual void Init(const Upgrade& upgrade);
    virtual void ConnectDronToPlayerFreeDronePoint();
    virtual void SetTarget(Ref<Node> target, float dist);
    void SetTarget(const std::optional<TargetData>& targetData);
    void SetTargetToMove(Ref<Node> target) { _targetToMove = target; }
    void BackToDronePoint() { BackToDronePoint(_playerDronPoint); }
    void BackToDronePoint(Ref<Node> target);

    // The nearest enemy within _radiusFindTarget; in the test room, the room's choice.
    std::optional<TargetData> FindTarget() const;
    Quat ClampQuatornion(Quat quat) const;

    bool IsActive() const { return _active; }
    bool IsGoingHome() const { return _isGoToDefPos; }
    Ref<Node> Home() const { return _playerDronPoint; }
    float DistanceToTarget() const { return _distToTarget; }

protected:
    void OnDisable() override { _active = false; }
    void OnPhysicsStep() override;
    virtual void UpdateTargetPosition();

    // One step of the way to the node, if there is one.
    void GlideTo(Ref<Node> point);
    // Hands the nearest enemy within _radiusCheckTarget to SetTarget, twice a second.
    Routine CheckTarget();

    static constexpr float kTimeToNextCheck = 0.5f;

    float _speedAcseleration = 10; // the thrust; for a gliding drone, the share of the way that it covers in a second
    float _rotateSpeed = 1;        // degrees a step; for a gliding drone, a second
    float _radiusCheckTarget = 10;
    float _maxSpeed = 80; // squared
    bool _useSmoothRot = false;
    bool _active = false;
    bool _isGoToDefPos = false; // at home, or on its way there
    Ref<Node> _playerDronPoint;
    Ref<Node> _targetToMove;
    Ref<EnemyGenerator> _enemyGenerator;
    Vec3 _targetPos;
    float _distToTarget = 0;

private:
    void UpdateShares(float distance, Quat wanted);
    void Turn(float distance, Quat wanted);

    float _stabilize = 0;     // the share of its turn speed in use
    float _smoothMove = 0.1f; // the share of its thrust in use
};

} // namespace gm
