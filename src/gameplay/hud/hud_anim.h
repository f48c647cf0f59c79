#pragma once

#include "gameplay/game/common_anim.h"

namespace gm::hud_anim {

using namespace anim; // the shared names, as hud_anim::kIsOn

// The animator parameters of the level's heads-up display: its controls, its missions, its pause, revive and results.
inline constexpr std::string_view kIsGain = "is_GAIN";
inline constexpr std::string_view kIsRemind = "is_REMIND";
inline constexpr std::string_view kIsTaped = "is_TAPED";
inline constexpr std::string_view kIsWarn = "is_WARN";
inline constexpr std::string_view kNoBomb = "noBomb";                        // trigger: a bomb asked for, none carried
inline constexpr std::string_view kPicking = "picking";                      // trigger: a shout or a box taken
inline constexpr std::string_view kPickingBoostersOn = "pickingBoosters_ON"; // trigger: a pick-up's notice

} // namespace gm::hud_anim
