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
inline constexpr std::string_view kLook = "look";         // int: a level's badge, a Map_Level_Item::Look
inline constexpr std::string_view kStages = "stages";     // int: the stars under a level's badge
inline constexpr std::string_view kReminder = "Reminder"; // trigger: the gift box waiting on a level nods

} // namespace gm::map_anim
