/*
 * Opens a spawn gate and places an enemy car in it, then shuts the gate after a short delay.
 * StartSpawn and EndSpawn both stop a pending close first, so a gate used again within 0.2 seconds
 * stays open, and a repeated EndSpawn restarts the wait.
 */
#include "gameplay/level/spawn_enemy_point.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/cars/car.h"
#include "gameplay/level/level_anim.h"

namespace gm {
namespace {

constexpr float kSecondsToClose = 0.2f;

} // namespace

void SpawnEnemyPoint::StartSpawn(Node& carGO) {
    StartSpawn_Animator->SetBool(level_anim::kIsOn, true);
    StartSpawn_Animator->SetTrigger(level_anim::kIsSpawn);
    StopRoutine(_closing);

    Car& car = *carGO.Get<Car>();
    carGO.SetPose(SpawnPoint->Position(), SpawnPoint->Rotation());
    car.onGround = false;
    car.Body_RB->SetKinematic(false);
    car.Body_RB->Stop();
    carGO.SetActive(true);
}

void SpawnEnemyPoint::EndSpawn() {
    StopRoutine(_closing);
    _closing = StartRoutine(Close());
}

Routine SpawnEnemyPoint::Close() {
    co_await Seconds(kSecondsToClose);
    StartSpawn_Animator->SetBool(level_anim::kIsOn, false);
}

} // namespace gm
