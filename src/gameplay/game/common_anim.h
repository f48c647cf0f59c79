#pragma once

#include <string_view>

namespace gm::anim {

// The animator parameters that more than one part of the game uses. Each part has a header of its own names that also
// offers these (`garage_anim.h`, `hud_anim.h`...): its content builds the states that read a parameter and its rules
// set it, both through that name, so that a misspelt one fails to build where it would otherwise move nothing. The
// constants asset's `AnimatorParam_IsOn` is the hash of `kIsOn`.
inline constexpr std::string_view kIs01 = "is_01";
inline constexpr std::string_view kIs02 = "is_02";
inline constexpr std::string_view kIsActive = "is_ACTIVE";
inline constexpr std::string_view kIsAttack = "is_ATTACK";
inline constexpr std::string_view kIsCollected = "is_COLLECTED";
inline constexpr std::string_view kIsComplete = "is_COMPLETE";
inline constexpr std::string_view kIsDecrease = "is_DECREASE";
inline constexpr std::string_view kIsDone = "is_DONE";
inline constexpr std::string_view kIsLocked = "is_LOCKED";
inline constexpr std::string_view kIsLow = "is_LOW";
inline constexpr std::string_view kIsNew = "is_NEW";
inline constexpr std::string_view kIsNext = "is_NEXT";
inline constexpr std::string_view kIsOff = "is_OFF";
inline constexpr std::string_view kIsOn = "is_ON";
inline constexpr std::string_view kIsOpen = "is_OPEN";
inline constexpr std::string_view kIsRecalculate = "is_RECALCULATE";
inline constexpr std::string_view kIsRecharge = "is_RECHARGE";
inline constexpr std::string_view kIsReload = "is_RELOAD";
inline constexpr std::string_view kIsSwap = "is_SWAP";
inline constexpr std::string_view kIsTaken = "is_TAKEN";
inline constexpr std::string_view kIsUnlocked = "is_UNLOCKED";
inline constexpr std::string_view kIsVoice01 = "is_VOICE_01";
inline constexpr std::string_view kIsZoom = "is_ZOOM";

} // namespace gm::anim
