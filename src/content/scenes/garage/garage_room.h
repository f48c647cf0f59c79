#pragma once

#include "engine/scene/node.h"

// The workshop around the turntable: floor, brick wall, pillars, the neon sign and the clutter.
namespace gm::garage_room {

void AddRoom(Node& root);
// The sky, light and outlines indoors.
void AddAir(Node& root);
// The turntable's base; returns the spinning top, to stand the car on.
Node& AddTurntableBase(Node& root);

} // namespace gm::garage_room
