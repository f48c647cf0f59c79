#pragma once

#include "gameplay/game/common_anim.h"

namespace gm::cars_anim {

using namespace anim; // the shared names, as cars_anim::kIsOn

// The animator parameters of the cars: their jaws, guns and rams.
inline constexpr std::string_view kIsBite = "is_BITE";
// A car parked on the map hops away and back ("hide", then "show"), and now and then fidgets ("active_01").
inline constexpr std::string_view kHide = "hide";
inline constexpr std::string_view kShow = "show";
inline constexpr std::string_view kActive01 = "active_01";

} // namespace gm::cars_anim
