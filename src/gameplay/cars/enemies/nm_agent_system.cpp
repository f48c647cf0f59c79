/*
 * Steers an enemy's car by turning navigation mesh paths into the car's turn and go flags. A
 * physics step takes one of three courses: standing still, pursuit or escape. The two driving
 * courses share the step counter, the path and the found flag; they plan only when the counter is
 * due and steer by the stored result in between. A plan is kept as one corner to aim at, or none,
 * and then the goal itself is the aim.
 */
#include "gameplay/cars/enemies/nm_agent_system.h"

#include "engine/render/debug_lines.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/game/game.h"
#include "gameplay/level/level_controller.h"

namespace gm {
namespace {

// Corner 0 is the car itself. Aiming past the first bend makes a car cut it in a wide, lively arc.
constexpr size_t kCornerToAimAt = 2;
constexpr float kDebugLineSeconds = 0.5f;

// The corners come by value, so the routine keeps its own copy across frames while the driver may
// plan a new path into the original.
Routine DrawPath(std::vector<Vec3> corners) {
    for (float t = 0; t < kDebugLineSeconds; t += Time::UnscaledDelta()) {
        for (size_t i = 1; i < corners.size(); ++i)
            DebugLines::Line(corners[i - 1], corners[i], Color{1, 0, 0, 1});
        co_await NextFrame();
    }
}

} // namespace

// A car from the pool must not follow the path of its last life.
void NM_AgentSystem::OnEnable() {
    // Starting at the limit makes the first driving step plan at once: with 30 the counter becomes
    // 31, which is past it.
    _currentFrame = MaxFrameToCalcPath;
    _isFindedPath = _targetInRadius = false;
}

void NM_AgentSystem::OnStart() {
    // PlanPursuit overwrites the car's live value, so it scales this copy instead; otherwise the
    // factor would compound with every plan near the target.
    _defSpeedAcceleration = Car_EnemyController->SpeedAcseleration;
}

void NM_AgentSystem::OnPhysicsStep() {
    const Car_Enemy& car = *Car_EnemyController;
    const bool isPlaying = Level_Controller::IsGamePlay && Game::currentState != Game::GameState::Pause;
    if (!isPlaying || car.IsDeath || !car.onGround || car.shocked || !car.TargetToMove)
        StopDrivingCar();
    else if (car.behaviorType == Car_Enemy::BehaviorType::Aggressive)
        FollowLogic();
    else
        EscapingLogic();
}

bool NM_AgentSystem::IsPathDue() {
    // With 30, the first 30 calls after a plan give false and the 31st is due. Steps on which the
    // car is held still do not count.
    if (++_currentFrame <= MaxFrameToCalcPath)
        return false;
    _currentFrame = 0;
    return true;
}

void NM_AgentSystem::FollowLogic() {
    Car_Enemy& car = *Car_EnemyController;
    if (!car.TargetToMove) {
        _isFindedPath = _targetInRadius = false;
        return;
    }
    const Vec3 target = car.TargetToMove->Position();
    if (IsPathDue())
        PlanPursuit(target);

    if (_isFindedPath) {
        car.CanGo = true;
        DriveCarToTarget(_targetCornerPos.value_or(target));
    } else if (_targetInRadius) {
        // In range but without a path, the car still turns toward the target, while CanGo stays as
        // it was.
        DriveCarToTarget(target);
    } else {
        StopDrivingCar();
    }
}

void NM_AgentSystem::PlanPursuit(Vec3 target) {
    Car_Enemy& car = *Car_EnemyController;
    const float distance = Distance(car.node().Position(), target);
    _targetInRadius = distance < car.ActiveRadiusToTarget;
    if (!_targetInRadius) {
        _isFindedPath = false;
        return;
    }
    PlanWayTo(target);
    const bool isNear = distance < DistanceToTargetForChangeAcceleration;
    // A default of 10 with a factor of 0.4 gives 4 near the target, and the next plan made farther
    // off, but in range, restores 10.
    car.SpeedAcseleration = _defSpeedAcceleration * (isNear ? MultiplieAccelerationNearTarget : 1);
}

void NM_AgentSystem::EscapingLogic() {
    if (IsPathDue() && TryGetRandomPosAtGroundByNM(_targetRandomPos))
        PlanWayTo(_targetRandomPos);

    if (_isFindedPath) {
        Car_EnemyController->CanGo = true;
        DriveCarToTarget(_targetCornerPos.value_or(_targetRandomPos));
    } else {
        StopDrivingCar();
    }
}

void NM_AgentSystem::PlanWayTo(Vec3 goal) {
    _isFindedPath = TryCalcPathToTarget(goal);
    // Cleared first, so a corner of the last path cannot outlive it. Two corners leave it empty;
    // three are enough for index 2 to exist.
    _targetCornerPos.reset();
    if (_path.Corners.size() > kCornerToAimAt)
        _targetCornerPos = _path.Corners[kCornerToAimAt];
}

bool NM_AgentSystem::TryCalcPathToTarget(Vec3 target) {
    return NavMesh::CalculatePath(Car_EnemyController->node().Position(), target, _path);
}

bool NM_AgentSystem::TryGetRandomPosAtGroundByNM(Vec3& randomPos) const {
    const Vec3 nearby = Car_EnemyController->node().Position() + Random().InsideUnitSphere() * WalkRadius;
    const std::optional<Vec3> onMesh = NavMesh::SamplePosition(nearby, WalkRadius);
    randomPos = onMesh.value_or(Vec3::Zero);
    return onMesh.has_value();
}

void NM_AgentSystem::DriveCarToTarget(Vec3 targetPos) {
    Car_Enemy& car = *Car_EnemyController;
    // The y of the cross product is the sideways offset from the nose line, not an angle. Facing
    // (0,0,1) at the origin with a goal at (-1,0,5), it is 1, which exceeds 0.3 and turns left. A
    // goal straight behind gives 0 and no turn.
    const float toTheLeft = Cross(car.node().Forward(), car.node().Position() - targetPos).y;
    car.turnLeft = car.isCanTurn && toTheLeft > NotTornAmplitude;
    car.turnRight = car.isCanTurn && toTheLeft < -NotTornAmplitude;
}

void NM_AgentSystem::StopDrivingCar() {
    Car_Enemy& car = *Car_EnemyController;
    car.turnLeft = car.turnRight = car.CanGo = false;
}

void NM_AgentSystem::DebugDrawLineToTarget() {
    Log::Info("Corners Count: {}", _path.Corners.size());
    StartRoutine(DrawPath(_path.Corners));
}

} // namespace gm
