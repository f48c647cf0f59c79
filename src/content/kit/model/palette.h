/*
 * Holds the shared colours as compile-time constants, and two functions that derive darker and
 * lighter variants by mixing. Both are constexpr too, so a derived colour can itself be a
 * constant.
 */
#pragma once

#include "engine/math/color.h"

// The colours the whole world is painted with. There is no pure grey or black among them, on purpose.
namespace gm::palette {

inline constexpr Color kInk = Color::Hex(0x231742);
inline constexpr Color kTyre = Color::Hex(0x39365A);
inline constexpr Color kIron = Color::Hex(0x59618A);
inline constexpr Color kSteel = Color::Hex(0xC9D6EA);
inline constexpr Color kWhite = Color::Hex(0xFFFFFF);
inline constexpr Color kCream = Color::Hex(0xFFEEB8);
inline constexpr Color kGlass = Color::Hex(0x63D6FF);
inline constexpr Color kWood = Color::Hex(0xE8A552);
inline constexpr Color kBrass = Color::Hex(0xF8B53A);
inline constexpr Color kRuby = Color::Hex(0xEE1A4C);

inline constexpr Color kTooth = Color::Hex(0xFFFAF0);
inline constexpr Color kMouth = Color::Hex(0x8C1238);
inline constexpr Color kGum = Color::Hex(0xF0486A);

inline constexpr Color kGreen = Color::Hex(0x19C060);
inline constexpr Color kRed = Color::Hex(0xF23D3D);
inline constexpr Color kYellow = Color::Hex(0xFFC81F);
inline constexpr Color kOrange = Color::Hex(0xFF8420);
inline constexpr Color kBlue = Color::Hex(0x2F7DFF);
inline constexpr Color kTeal = Color::Hex(0x12C4CF);

inline constexpr Color kAlien = Color::Hex(0x8D3DF0);
inline constexpr Color kAlienPink = Color::Hex(0xFF4FB8);
inline constexpr Color kAcid = Color::Hex(0xB4FF2E);

inline constexpr Color kPastelPink = Color::Hex(0xFFB3C8);
inline constexpr Color kPastelMint = Color::Hex(0x9FF0DC);

inline constexpr Color kGrass = Color::Hex(0x72C83A);
inline constexpr Color kGrassLight = Color::Hex(0xB4E24A);
inline constexpr Color kRoad = Color::Hex(0x7A7FA8);
inline constexpr Color kVerge = Color::Hex(0xF2D9A0);
inline constexpr Color kKerb = Color::Hex(0xF2503D);

// Shades lean toward violet and tints toward cream, which keeps both saturated.
constexpr Color Darker(Color color, float amount = 0.3f) {
    // Mixes toward a fixed dark violet instead of scaling the channels down: an amount of 0 leaves
    // the colour alone, the usual 0.3 goes three tenths of the way and 1 gives the violet itself.
    return Lerp(color, Color::Hex(0x2A1650), amount);
}
constexpr Color Lighter(Color color, float amount = 0.3f) {
    // The same mix toward a pale cream. Even kWhite changes, since the cream has less blue: it
    // comes out slightly warmer, not brighter. Calls add up: two at 0.5 go three quarters of the
    // way.
    return Lerp(color, Color::Hex(0xFFFBE0), amount);
}

} // namespace gm::palette
