#pragma once

#include "engine/scene/node.h"
#include "gameplay/game/pool.h"

namespace gm {

class Bomb;
class Collider;

// What every pooled bomb's template shares.
struct BombLook {
    Pool::Bomb Kind;
    float Damage; // at the centre
    float Radius; // where the damage has fallen to nothing; the push reaches a little farther
    float Force;  // of the push
    float Fuse;   // seconds; 0 is none
    Pool::Exp Effect;
    bool Marked = true;   // shows the player where it lies
    float Trigger = 1.1f; // the reach of the trigger that sets it off; 0 is none
};

// The body, colliders, model, trigger and marker of a bomb with these rules on its root.
struct BombBody {
    Node& Art;
    Ref<Collider> Solid;
    Ref<Collider> Trigger;
};
BombBody BuildBombBody(Bomb& bomb, const BombLook& look);

void BuildFlameBomb(Node& root, const BombLook& look);
void BuildSpiderMine(Node& root, const BombLook& look);
void BuildBlackHoleBomb(Node& root, const BombLook& look);

} // namespace gm
