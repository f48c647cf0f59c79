#pragma once

#include "engine/scene/node.h"
#include "gameplay/game/pool.h"

namespace gm {

// Makes the player's car, on whose root it sits, lay a bomb at a fixed interval.
class AutoSpawnerBomb : public Component {
public:
    Pool::Bomb bombType = Pool::Bomb::bomb9;
    float timeToSpawnBomb = 1.5f;
    Vec3 forceDir; // the axis of the spin that each bomb gets
    float powerForce = 2;

private:
    void OnCreate() override;
    void OnFrame() override;

    float _currentTimeToSpawnBomb = 0;
    Ref<Node> _bombSpawnPoint;
};

} // namespace gm
