#pragma once

#include <span>

#include "content/kit/model/model.h"

// The map's planet: ground in four lands, seas, the road that links every level, and what grows beside it.
namespace gm::models::planet {

inline constexpr float kRadius = 20;
inline constexpr int kLevelCount = 38; // the road's stops, in the order they are played

enum class Land { Meadow, Desert, Snow, Alien };

// A place beside the road: at a stop, pushed off it toward the road's pole (Side > 0) or away from it, in radians.
struct Spot {
    int Stop;
    float Side;
};

// Where the cinema and the rocket stand: the planet keeps them clear of trees.
inline constexpr Spot kCinemaSpot{2, -0.13f};
inline constexpr Spot kRocketSpot{6, 0.23f};

// Unit vector from the planet's centre to the road's stop `index`.
Vec3 StopDirection(int index);
Vec3 Beside(Spot spot);
// The land that a stop of the road runs through.
Land LandOf(int stop);
// Stands a thing at `direction` on the ground, upright, turned `yaw` about the ground's normal.
Pose OnGround(Vec3 direction, float lift = 0, float yaw = 0);

void Planet(Builder& m);
// A puffy cloud about 4 units across, drifting round the planet.
void Cloud(Builder& m);
// The light a saucer shines down, 5.4 high from the ground to the saucer's belly; drawn glowing and see-through.
void SaucerBeam(Builder& m);

} // namespace gm::models::planet
