#pragma once

#include <span>

#include "content/kit/model/model.h"

// The map's planet: ground in four lands, seas, the road that links every level, and what grows beside it.
namespace gm::models::planet {

inline constexpr float kRadius = 20;
inline constexpr int kLevelCount = 38; // the road's stops, in the order they are played

enum class Land { Meadow, Desert, Snow, Alien };

// Unit vector from the planet's centre to the road's stop `index`.
Vec3 StopDirection(int index);
// Where along the road (0 to kLevelCount - 1) a direction is nearest, and how far from it in radians.
Land LandOf(int stop);
// Stands a thing at `direction` on the ground, upright, turned `yaw` about the ground's normal.
Pose OnGround(Vec3 direction, float lift = 0, float yaw = 0);

void Planet(Builder& m);

} // namespace gm::models::planet
