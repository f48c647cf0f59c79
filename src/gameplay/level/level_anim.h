#pragma once

#include "gameplay/game/common_anim.h"

namespace gm::level_anim {

using namespace anim; // the shared names, as level_anim::kIsOn

// The animator parameters of a level's objects: its pick-ups, mission objects, gates, cocoons and finish.
inline constexpr std::string_view kIsFinish = "is_FINISH";
inline constexpr std::string_view kIsPickup = "is_PICKUP";
inline constexpr std::string_view kIsSpawn = "is_SPAWN";
inline constexpr std::string_view kIsWait = "is_WAIT";
inline constexpr std::string_view kActive = "active"; // the finish's copter waits at the heliport

} // namespace gm::level_anim
