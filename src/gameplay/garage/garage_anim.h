#pragma once

#include "gameplay/game/common_anim.h"

namespace gm::garage_anim {

using namespace anim; // the shared names, as garage_anim::kIsOn

// The animator parameters of the garage, the launch pad and the test room: their panels, stands and cameras.
inline constexpr std::string_view kIsAcceptable = "is_ACCEPTABLE";
inline constexpr std::string_view kIsBombs = "is_BOMBS";
inline constexpr std::string_view kIsBox = "is_BOX";
inline constexpr std::string_view kIsChange = "is_CHANGE";
inline constexpr std::string_view kIsChosen = "is_CHOSEN";
inline constexpr std::string_view kIsDevices = "is_DEVICES";
inline constexpr std::string_view kIsDrag = "is_DRAG";
inline constexpr std::string_view kIsDrones = "is_DRONES";
inline constexpr std::string_view kIsEquiped = "is_EQUIPED";
inline constexpr std::string_view kIsFilled = "is_FILLED";
inline constexpr std::string_view kIsGadgets = "is_GADGETS";
inline constexpr std::string_view kIsInstalled = "is_INSTALLED";
inline constexpr std::string_view kIsLaunch = "is_LAUNCH";
inline constexpr std::string_view kIsLibrary = "is_LIBRARY";
inline constexpr std::string_view kIsMinigame = "is_MINIGAME";
inline constexpr std::string_view kIsOk = "is_OK";
inline constexpr std::string_view kIsOwned = "is_OWNED";
inline constexpr std::string_view kIsRams = "is_RAMS";
inline constexpr std::string_view kIsReady = "is_READY";
inline constexpr std::string_view kIsReconstruction = "is_RECONSTRUCTION";
inline constexpr std::string_view kIsRocket = "is_ROCKET";
inline constexpr std::string_view kIsScrap = "is_SCRAP";
inline constexpr std::string_view kIsStars = "is_STARS";
inline constexpr std::string_view kIsTurrets = "is_TURRETS";
inline constexpr std::string_view kIsUpgrade = "is_UPGRADE";
inline constexpr std::string_view kTriggerChange = "trigger_Change"; // the library's stand swaps its model
inline constexpr std::string_view kCardNum = "cardNum";              // int: the cards a tier takes, as they fly off

} // namespace gm::garage_anim
