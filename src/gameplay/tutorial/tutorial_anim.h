#pragma once

#include "gameplay/game/common_anim.h"

namespace gm::tutorial_anim {

using namespace anim; // the shared names, as tutorial_anim::kIsOn

// The animator parameters of the tutorial's hints, the cinema and the films.
inline constexpr std::string_view kIsBomb = "is_BOMB";
inline constexpr std::string_view kIsCinematic = "is_CINEMATIC";
inline constexpr std::string_view kIsCollectedFull = "is_COLLECTED_FULL";
inline constexpr std::string_view kIsControlls = "is_CONTROLLS";
inline constexpr std::string_view kIsGator = "is_GATOR";
inline constexpr std::string_view kIsSkip = "is_SKIP";
inline constexpr std::string_view kIsStep1 = "is_STEP1";
inline constexpr std::string_view kIsStep2 = "is_STEP2";
inline constexpr std::string_view kIsStep3 = "is_STEP3";
inline constexpr std::string_view kIsTurbo = "is_TURBO";
inline constexpr std::string_view kIsUnlocking = "is_UNLOCKING";

} // namespace gm::tutorial_anim
