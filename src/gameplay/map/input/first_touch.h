#pragma once

#include <optional>

#include "engine/input/input.h"

namespace gm {

// The map listens to its first finger only. On that finger's first frame this notes where it landed and whether it
// landed off the interface; on later frames it hands the finger back, but only if it landed off the interface.
std::optional<Touch> FollowFirstTouch(Vec2& landedAt, bool& landedOffInterface);

} // namespace gm
