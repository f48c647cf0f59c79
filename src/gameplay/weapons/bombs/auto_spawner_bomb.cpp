/*
 * Adds up frame time during gameplay and, once the interval has passed, puts a pooled bomb at the
 * player car's drop point and spins it.
 */
#include "gameplay/weapons/bombs/auto_spawner_bomb.h"

#include "engine/physics/rigid_body.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/weapons/bombs/bomb.h"

namespace gm {

void AutoSpawnerBomb::OnCreate() {
    if (const Ref<Car_Player> car = node().Get<Car_Player>())
        _bombSpawnPoint = car->BombGeneratePoint;
}

// Neither the bomb's sides nor its author are set: the kind's template decides them.
void AutoSpawnerBomb::OnFrame() {
    if (!Level_Controller::IsGamePlay)
        return;
    _currentTimeToSpawnBomb += Time::Delta();
    if (_currentTimeToSpawnBomb <= timeToSpawnBomb)
        return;
    // Cleared before the bomb is fetched, so a failed fetch also waits a full interval. The
    // overshoot is dropped: 1.48 s plus a 0.04 s frame fires at 1.52 and restarts from 0.
    _currentTimeToSpawnBomb = 0;
    const Ref<Node> dropped = _bombSpawnPoint ? Pool::GetBomb(bombType) : nullptr;
    if (!dropped)
        return;
    dropped->SetPosition(_bombSpawnPoint->Position());
    if (const Ref<Bomb> bomb = dropped->Get<Bomb>(); bomb && bomb->Rigidbody_RB)
        bomb->Rigidbody_RB->AddTorque(forceDir * powerForce);
}

} // namespace gm
