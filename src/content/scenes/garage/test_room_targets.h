#pragma once

#include "engine/scene/node.h"

namespace gm {

class TestRoomController;

// The bomb test's straw dummy, whose parts burst one by one; `foot` is on the ground, in the group's space.
void AddTestDummy(Node& group, Vec3 foot, TestRoomController& rules);
// A board that slides on its rail until shot to pieces, as levels have them.
Ref<Node> AddSlidingTarget(Node& group, Vec3 foot);

} // namespace gm
