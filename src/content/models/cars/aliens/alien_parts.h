#pragma once

#include "content/models/cars/car_design.h"

// What all aliens have in common: an acid mouth, slit eyes, glowing hubs and pods.
namespace gm::models::cars {

inline constexpr Color kDeepViolet = Color::Hex(0x5A22B8);
inline constexpr Color kNightViolet = Color::Hex(0x3A1D80);
inline constexpr MouthColors kAlienMouth{Color::Hex(0x2B0D4D), Color::Hex(0x63D81C), kAcid, Color::Hex(0xF0FFD0)};
inline constexpr WheelStyle kAlienWheels{
    .Hub = kAcid, .Tyre = Color::Hex(0x352460), .Tread = Tread::Painted, .HubGlow = 0.7f};
inline constexpr WheelStyle kBossWheels{.Hub = kAcid, .Tyre = kAlienWheels.Tyre, .Spiked = true, .HubGlow = 0.7f};

// The jaws of a machine, made an alien's: no bolts, and an acid mouth.
Jaws AlienJaws(Jaws jaws);
// An eye in the middle of a face looks straight ahead; one to the side is slanted.
void AlienEye(Builder& m, Vec3 position, float radius, Color lid, bool hasBrow = true);
void EyeOnStalk(Builder& m, Vec3 root, Vec3 position, float radius, Color skin);
Shape& Pod(Builder& m, Vec3 radii, Color color = kAcid);
Shape& Pod(Builder& m, float radius, Color color = kAcid);

} // namespace gm::models::cars
