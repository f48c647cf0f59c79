#pragma once

#include <string_view>

#include "engine/physics/layer_mask.h"

namespace gm {

// Which of these meet is decided in layers.cpp.
namespace Layers {

inline constexpr int kDefault = 0; // meets cars and loose things, but no sensor: not for ground
inline constexpr int kPlayer = 8;
inline constexpr int kEnemy = 9;  // enemies and live civil cars
inline constexpr int kWreck = 10; // dead cars, and the way into a secret place that is still to be found
inline constexpr int kWall = 11;  // fires the turbo bite and turns civil cars
inline constexpr int kLooseProp = 12;
inline constexpr int kGround = 13;
inline constexpr int kDrone = 14;
inline constexpr int kPickup = 15; // can be collected
inline constexpr int kBomb = 16;
inline constexpr int kSensor = 17; // a car's own triggers: mouth, ground sensor, rams
inline constexpr int kScrap = 18;  // scraps and fresh drops
inline constexpr int kHollow = 19;
inline constexpr int kDebris = 20; // the broken parts of a destructible
inline constexpr int kDestructible = 21;
inline constexpr int kShot = 22;
inline constexpr int kHeld = 23; // held, or just collected
inline constexpr int kJunk = 24;
inline constexpr int kZone = 25; // triggers that wait for a car: traps, gates, kill zones

} // namespace Layers

namespace Tags {

inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kEnemy = "Enemy";
inline constexpr std::string_view kCivil = "Civil";
inline constexpr std::string_view kCocoon = "Cocoon";
inline constexpr std::string_view kGround = "Ground"; // on every drivable surface, or cars have no drive there
inline constexpr std::string_view kStaticObject = "SaticObject";
inline constexpr std::string_view kDrone = "Drone";
inline constexpr std::string_view kCanister = "Canister";
inline constexpr std::string_view kRuby = "Ruby";

} // namespace Tags

inline constexpr float kGravity = 20; // units a second squared: toy cars fall briskly

// Sets the game's gravity and which layers meet.
void ApplyPhysicsRules();

} // namespace gm
