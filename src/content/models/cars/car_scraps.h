#pragma once

#include "content/models/cars/car_model.h"
#include "engine/core/ref.h"

namespace gm::models {

struct ScrapPiece {
    Ref<Node> Root; // where the piece sits in the whole car, at its own centre: give this a body and a collider
    Ref<Node> Art;  // its child with the mesh, for shrinking
    Vec3 Size;
};

// Adds the pieces that a car bursts into to a node at the car's origin: its jaws, up to four wheels, its shell in two
// halves, and a cog and a spring from inside.
std::vector<ScrapPiece> AddScraps(Node& container, const CarModel& car);
// The pieces of every car that no scene holds any more, such as a level's town cars once it is left: they are made
// again from the car's drawing when a scene wants them.
void LetGoOfUnusedScraps();

} // namespace gm::models
