#pragma once

#include "engine/scene/node.h"

namespace gm {

class Animator;

// A gate that enemies enter the level through.
class SpawnEnemyPoint : public Component {
public:
    int PointIndex = 0;                // what a wave calls it, from 1
    Ref<Animator> StartSpawn_Animator; // "is_ON" while it is open; the trigger "is_SPAWN" for each car
    Ref<Node> SpawnPoint;

    // Opens the gate, and activates the car in it.
    void StartSpawn(Node& carGO);
    // Closes it in a moment, unless it is used again first.
    void EndSpawn();

private:
    Routine Close();

    RoutineHandle _closing;
};

} // namespace gm
