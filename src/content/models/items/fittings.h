#pragma once

#include "content/models/items/items.h"

#include <span>

// Small assemblies and outlines that several items are made with.
namespace gm::models::items {

inline constexpr Color kGold = Color::Hex(0xFFC81F);
inline constexpr Color kDeepGold = Color::Hex(0xF59A12);
inline constexpr Color kSilver = Color::Hex(0xD4E0F5);
inline constexpr Color kGunmetal = Color::Hex(0x46467A);
inline constexpr Color kNeon = Color::Hex(0x38E8FF);
inline constexpr Color kSpark = Color::Hex(0xFFE93A);
inline constexpr Color kTimber = Color::Hex(0xB86A3A);

// Outlines that fit a circle of this radius.
Outline BoltOutline(float radius);
Outline HeartOutline(float radius);
Outline FlameOutline(float radius);
Outline CrossOutline(float radius);
Outline ChevronOutline(float radius); // points up
Outline CardOutline(float width, float height, float rounding);

// A pipe along +Z from `start`, with a dark bore at its far end.
void Pipe(Builder& m, Vec3 start, float radius, float length, Color color);
// A ring round the Z axis.
Shape& Collar(Builder& m, Vec3 centre, float radius, float length, Color color);
// These lie flat, centred on the origin.
void SawBlade(Builder& m, float radius, Color hub, int teeth = 12);
void Propeller(Builder& m, std::string_view name, Vec3 at, float radius, Color color);
void DuctedFan(Builder& m, std::string_view name, Vec3 at, float radius, Color duct);
// A glowing camera eye that looks along +Z.
void Lens(Builder& m, Vec3 at, float radius, Color color);
// A slit-pupilled eye that looks along +Z.
void SlitEye(Builder& m, Vec3 at, float radius, Color white, Color lid);
// A cord from `start` that ends in the mount "fuse".
void Fuse(Builder& m, Vec3 start);
// A yellow bar along X with slanted ink stripes.
void HazardBar(Builder& m, Vec3 size, int stripes);
// A spiral round +Z from the origin.
Path Helix(float startRadius, float endRadius, float length, float turns);
// The cut stone of Ruby, a unit across.
Shape& Gem(Builder& m);

// The entry for an id that counts from 1.
const Model& ById(std::span<const ModelFunction> models, int id);

} // namespace gm::models::items
