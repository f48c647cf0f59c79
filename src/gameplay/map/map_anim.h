#pragma once

#include "gameplay/game/common_anim.h"

namespace gm::map_anim {

using namespace anim; // the shared names, as map_anim::kIsOn

// The animator parameters of the planet map: its panels, its briefing, its settings and the planet.
inline constexpr std::string_view kIs03 = "is_03";
inline constexpr std::string_view kIs04 = "is_04";
inline constexpr std::string_view kIsAway = "is_AWAY";
inline constexpr std::string_view kIsCompleted = "is_COMPLETED";
inline constexpr std::string_view kIsHigh = "is_HIGH";
inline constexpr std::string_view kIsMed = "is_MED";
inline constexpr std::string_view kIsQuick = "is_QUICK";
inline constexpr std::string_view kIsRelocate = "is_RELOCATE";

} // namespace gm::map_anim
