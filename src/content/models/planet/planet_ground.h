#pragma once

#include <vector>

#include "content/kit/model/builder.h"
#include "content/models/planet/planet.h"

// What the planet's ground and its dressing share: where the road runs, where the water lies and which land is where.
namespace gm::models::planet {

struct Nearest {
    int Stop = 0;
    float Distance = 9; // radians
};

// The road as a dense line of unit vectors, from the first stop to the last.
const std::vector<Vec3>& RoadLine();
Nearest NearestOnRoad(Vec3 direction);
// A smooth, repeatable wobble in about -1..1, for coasts and patches.
float Wobble(Vec3 direction, float scale);
// Above 0 is dry ground, below is a lake; the road and its verges are always dry.
float Dryness(Vec3 direction);
float GroundHeight(Vec3 direction);
Land LandAt(Vec3 direction);

// Trees, towns, mountains, boats and the rest, over every part of the planet the camera can see.
void Dress(Builder& m);

} // namespace gm::models::planet
