#pragma once

#include "engine/navigation/nav_mesh.h"

namespace gm {

class Car_Enemy;

// An enemy's driver: it plans a way over the navigation mesh now and then, and sets the steering flags on every step.
class NM_AgentSystem : public Component {
public:
    Ref<Car_Enemy> Car_EnemyController;
    int MaxFrameToCalcPath = 30;   // physics steps between two paths
    float NotTornAmplitude = 0.3f; // no turn for a goal this near to the line through the car's nose
    float WalkRadius = 5;          // how far an escaping car looks for its next goal
    float DistanceToTargetForChangeAcceleration = 2.5f;
    float MultiplieAccelerationNearTarget = 0.4f;

    // One physics step of pursuit, and one of wandering.
    void FollowLogic();
    void EscapingLogic();

    void DriveCarToTarget(Vec3 targetPos);
    void StopDrivingCar();
    bool TryCalcPathToTarget(Vec3 target);
    // Gives the origin when there is no mesh nearby.
    bool TryGetRandomPosAtGroundByNM(Vec3& randomPos) const;
    void DebugDrawLineToTarget();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;

    bool IsPathDue();
    void PlanPursuit(Vec3 target);
    void PlanWayTo(Vec3 goal);

    NavPath _path;
    std::optional<Vec3> _targetCornerPos; // none on a straight way
    Vec3 _targetRandomPos;
    int _currentFrame = 0;
    float _defSpeedAcceleration = 0;
    bool _isFindedPath = false;
    bool _targetInRadius = false;
};

} // namespace gm
