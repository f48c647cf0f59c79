#pragma once

// What bullets, bombs and traps share when they hurt or explode.

#include "engine/scene/node.h"
#include "gameplay/game/pool.h"

namespace gm {

class Car;

// Whose cars a weapon may hurt.
struct Sides {
    bool Enemy = false;
    bool Civil = false;
    bool Player = false;
};

inline constexpr Sides kAllSides{.Enemy = true, .Civil = true, .Player = true};

// The car in play whose root this is. Null for any other node, and outside a level.
Ref<Car> FindCar(const Node& node, Sides sides);

// Full at the centre, and nothing from `radius` on. The radius must be above 0.
float FallOffDamage(float damage, float distance, float radius);

// These take an effect from the pool; `none` shows nothing.
Ref<Node> ShowExplosion(Pool::Exp kind, Vec3 point);
void ShowImpact(Pool::ProjectilesImpacts kind, Vec3 point, Vec3 direction);

} // namespace gm
