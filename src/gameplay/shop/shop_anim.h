#pragma once

#include "gameplay/game/common_anim.h"

namespace gm::shop_anim {

using namespace anim; // the shared names, as shop_anim::kIsOn

// The animator parameters of the shop, its offers, the gift boxes, the daily bonus and the weekly missions.
inline constexpr std::string_view kIsAwaits = "is_AWAITS";
inline constexpr std::string_view kIsBoxes = "is_BOXES";
inline constexpr std::string_view kIsBurst = "is_BURST";
inline constexpr std::string_view kIsCard = "is_CARD";
inline constexpr std::string_view kIsGarage = "is_GARAGE";
inline constexpr std::string_view kIsPurchased = "is_PURCHASED";
inline constexpr std::string_view kIsUnboxing = "is_UNBOXING";
inline constexpr std::string_view kTriggerSwap = "trigger_SWAP"; // the small offer changes to the next

// The state of a weekly mission's row while its next mission is awaited; the row jumps into it when it shows a
// mission already taken.
inline constexpr std::string_view kMissionCompletedTimer = "dailyMission_COMPLETED_TIMER";

} // namespace gm::shop_anim
