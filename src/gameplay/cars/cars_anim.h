#pragma once

#include "gameplay/game/common_anim.h"

namespace gm::cars_anim {

using namespace anim; // the shared names, as cars_anim::kIsOn

// The animator parameters of the cars: their jaws, guns and rams.
inline constexpr std::string_view kIsBite = "is_BITE";

} // namespace gm::cars_anim
