#pragma once

#include "engine/scene/node.h"

namespace gm {

class Map_Planet;

inline constexpr float kParkedCarScale = 0.85f; // of a car's map model, where it waits beside the road

// The film of the friends' cars dropped on the planet after the kidnapping: a copy of the first three parked cars that
// comes down one by one, and the view's zoom on the camera rig's "zoom" node.
void AddFriendsFilm(Node& planetNode, Map_Planet& rules, Node& zoom);

} // namespace gm
