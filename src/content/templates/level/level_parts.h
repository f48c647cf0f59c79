#pragma once

#include "engine/scene/node.h"

namespace gm {

class SpawnEnemyPoint;

namespace models {
inline constexpr float kStartPadRadius = 2.6f;
} // namespace models

// What every level's scene places itself (docs/level-play.md). Positions are on the ground, and yaws in degrees.

// A painted pad, 5 across.
Node& AddStartPoint(Node& parent, Vec3 position, float yaw = 0);
// An alien burrow, 6 across and flat enough to drive over. Cars leave along its +Z. Waves name gates from 1.
SpawnEnemyPoint& AddSpawnGate(Node& parent, Vec3 position, float yaw, int pointIndex);

} // namespace gm
