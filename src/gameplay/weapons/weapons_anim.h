#pragma once

#include "gameplay/game/common_anim.h"

namespace gm::weapons_anim {

using namespace anim; // the shared names, as weapons_anim::kIsOn

// The animator parameters of the weapons: guns, drones, bombs and traps.
inline constexpr std::string_view kIsRackAttack = "is_Attack";
inline constexpr std::string_view kIsBasket = "is_BASKET";
inline constexpr std::string_view kIsBored = "si_BORED"; // the spider mine, left waiting
inline constexpr std::string_view kIsHit = "is_HIT";
inline constexpr std::string_view kIsMove = "is_MOVE";
inline constexpr std::string_view kIsRackReload = "is_Reload";
inline constexpr std::string_view kIsScatter = "is_SCATTER";
inline constexpr std::string_view kIsTransform = "is_TRANSFORM";
inline constexpr std::string_view kIsUsed = "is_USED";

} // namespace gm::weapons_anim
