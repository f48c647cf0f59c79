#pragma once

#include "gameplay/game/common_anim.h"

namespace gm::hud_anim {

using namespace anim; // the shared names, as hud_anim::kIsOn

// The animator parameters of the level's heads-up display: its controls, its missions, its pause, revive and results.
inline constexpr std::string_view kIsGain = "is_GAIN";
inline constexpr std::string_view kIsRemind = "is_REMIND";
inline constexpr std::string_view kIsTaped = "is_TAPED";
inline constexpr std::string_view kIsWarn = "is_WARN";

} // namespace gm::hud_anim
