#pragma once

#include <string_view>

// The names of the nodes in a car's model. Pairs end in "_l" and "_r", and numbered ones start at "_1".
//
//     (root)            on the ground under the car's centre
//       wheel_1_l ...   axles are numbered from the front
//       roller
//       trail_l, trail_r, bomb_drop, drone_1 ...
//       body            may lean, breathe and squash while the wheels stay down
//         jaw_upper     with the eyes and their lids
//         jaw_lower
//         main_gun      turns; its barrel slides back along Z and carries the muzzle
//         turret, ram_l, ram_r, gadget_1 ..., exhaust_l, exhaust_r, mouth
namespace gm::models::part {

inline constexpr std::string_view kBody = "body";
inline constexpr std::string_view kUpperJaw = "jaw_upper";
inline constexpr std::string_view kLowerJaw = "jaw_lower";
inline constexpr std::string_view kLid = "lid";
inline constexpr std::string_view kSway = "sway"; // tails, feelers and claws, which wave by themselves
inline constexpr std::string_view kWheel = "wheel";
inline constexpr std::string_view kRoller = "roller";
inline constexpr std::string_view kMainGun = "main_gun";
inline constexpr std::string_view kBarrel = "main_gun_barrel";

inline constexpr std::string_view kMuzzle = "muzzle";
inline constexpr std::string_view kTurret = "turret";
inline constexpr std::string_view kRam = "ram";
inline constexpr std::string_view kGadget = "gadget";
inline constexpr std::string_view kDrone = "drone";
inline constexpr std::string_view kExhaust = "exhaust";
inline constexpr std::string_view kTrail = "trail";
inline constexpr std::string_view kBombDrop = "bomb_drop";
inline constexpr std::string_view kMouth = "mouth";

} // namespace gm::models::part
