#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace gm {
class Level_Controller;
}

namespace gm::lab {

// Positive when the point lies to the car's right, in degrees.
float BearingTo(const Node& car, Vec3 point);
// Where a person would drive: to a rocket part in sight, to a heart when the car is hurt, to a drop close ahead (but
// not those given up as out of reach), where the arrow points, or else at whoever can be eaten; none when nothing is
// left.
Ref<Node> ChooseTarget(Level_Controller& level, const RefList<Node>& passedBy = {});
// An acid pool just ahead, which a person steers round; its middle, or none. The faster the car goes, the farther
// ahead it looks.
std::optional<Vec3> AcidAhead(const Node& car, float speed);
// Whether the car would be in acid if it backed out, or turned from a standstill, now.
bool IsAcidAtHand(const Node& car, bool isBacking);
// The next bend of the way there round walls and buildings, as a person who knows the level drives; the target itself
// when it is in the open or the way is unknown.
Vec3 WayTo(Vec3 from, Vec3 to);

} // namespace gm::lab
