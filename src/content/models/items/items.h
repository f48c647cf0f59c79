#pragma once

#include "content/kit/model/model.h"

// Everything that is neither a car nor scenery, in game units (see docs/effects.md). Quoted names are parts and mounts.
namespace gm::models::items {

// Equipment by its id in the configuration. An unknown id throws.
inline constexpr int kGadgets = 6, kRams = 8, kGuns = 9, kDrones = 8, kBombs = 7, kRocketParts = 5;
inline constexpr int kRocketBomb = 10; // the player's bomb that comes after the first seven

// Stands on its origin; "mover" is what an animator spins, bobs or pumps.
const Model& Gadget(int id);

// Reaches out along +Z from its connector, which looks away from the car. All have "tool", the business end, and
// "tip". The saw's tool spins about Y and the drill's about Z; the pusher's "spring" stretches along Z.
enum class Side { Left, Right };
const Model& Ram(int id, Side side);

// Centred on the turret's "connector". "barrel" recoils along Z (the minigun's spins about it); shots leave "muzzle".
const Model& Gun(int id);
// "platform" turns and "cradle" pitches, carrying "connector".
void TurretBase(Builder& m);
// Rides on the turret, with cargo at "cargo".
void Basket(Builder& m);

// Centred on its origin. Parts whose names start with "rotor" or "blade" spin about Y.
//   1 gunner: "turret", "muzzle"     2 bomber: "rack", "bomb"    3 saw: "blade"            4 mini-UFO: "muzzle"
//   5 polymorph: "core", "shard_0".."shard_5"                    6 gunship: "turret_l/r", "muzzle_l/r"
//   7 swarm: "bee_0".."bee_3", "muzzle_0".."muzzle_3"            8 twin saw: "blade_l/r"
const Model& Drone(int id);

// By Pool::Bomb value, 8 to 10, 100 and 200 too. Centred on its origin and about 0.4 in radius. Those that burn have a
// "fuse"; the spider has "leg_0_l".."leg_2_r", and the black hole a "core" in its "rings".
const Model& Bomb(int id);
void BurningScrap(Builder& m);
void BlackHoleCore(Builder& m);

// Shots fly along +Z.
void Slug(Builder& m);
void Pellet(Builder& m);
void Shell(Builder& m);
void Shrapnel(Builder& m);
void Missile(Builder& m); // "exhaust"
void LaserBolt(Builder& m);
void AcidGlob(Builder& m);
void AlienSpit(Builder& m);
void RailDart(Builder& m);
void PlasmaBall(Builder& m);
// The one of these that a bullet list of the pool shows. An unknown name throws.
const Model& Bullet(std::string_view poolList);

// Pickups and rewards: centred on their origin, about a unit across, best seen from +Z.
void Ruby(Builder& m);
void Alloy(Builder& m);
void Chems(Builder& m);
void Electronics(Builder& m);
void EnergyCell(Builder& m);
void GoldenKey(Builder& m);
void SilverKey(Builder& m);
void CardKey(Builder& m);
void Star(Builder& m);
void EmptyStar(Builder& m);
void UpgradeCard(Builder& m); // "picture" is the middle of its face
void Ticket(Builder& m);
void Heart(Builder& m);
void Turbo(Builder& m);
void BombPickup(Builder& m);
void Revive(Builder& m);
void Canister(Builder& m);

// They stand on their origin. "lid" is hinged at the back: a negative pitch opens it.
void GoldenBox(Builder& m);
void SilverBox(Builder& m);
void ResourceBox(Builder& m);

// Eight units tall, with its parts as "engine", "fins", "tank", "cabin" and "nose", and an "exhaust".
void Rocket(Builder& m);
// One of those alone, centred on its origin and at the same scale.
const Model& RocketPart(int id);
// Both have "rotor" (spins about Y), "tail_rotor" (about X) and "hook".
void Helicopter(Builder& m);
void FriendCopter(Builder& m);
void Saucer(Builder& m); // "rim" spins about Y; "beam" looks down
void Cocoon(Builder& m); // "base", "pod" and "petal_0".."petal_5", which a positive pitch opens

// Emblems for menus and missions.
void Wrench(Builder& m);
void Shop(Builder& m);
void Trophy(Builder& m);
void Clapperboard(Builder& m);
void Planet(Builder& m);
void Crown(Builder& m);
void Padlock(Builder& m);
void Clock(Builder& m);
void CheckpointFlag(Builder& m);
void TargetBoard(Builder& m);
void FloorButton(Builder& m);
void SmashedCrate(Builder& m);
void Skull(Builder& m);
void Medal(Builder& m, int rank); // 1 to 3
// From 1, a handful, to kRubyPiles, a mine cart full.
inline constexpr int kRubyPiles = 6;
void RubyPile(Builder& m, int size);

} // namespace gm::models::items
