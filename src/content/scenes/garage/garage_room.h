#pragma once

#include "engine/math/color.h"
#include "engine/scene/node.h"

namespace gm {
class Light;
}

// The workshop around the turntable: floor, brick wall, pillars, the neon sign and the clutter.
namespace gm::garage_room {

void AddRoom(Node& root);
// The sky, light and outlines indoors.
void AddAir(Node& root);
// The turntable's base; returns the spinning top, to stand the car on.
Node& AddTurntableBase(Node& root);

// A spot hung at `at` that shines straight down.
struct Spot {
    Color Tint;
    float Intensity;
    float Range;     // units
    float SpotAngle; // degrees
};
Light& AddDownLight(Node& parent, Vec3 at, const Spot& spot);

} // namespace gm::garage_room
