#pragma once

#include "gameplay/config/cars_upgrades.h"
#include "gameplay/save/progress_cars.h"

namespace gm {

// The rules of a car's tier line, apart from the panel that shows it.
namespace tier_upgrade {

// The number of tiers in the car's line; 0 without one.
int TierCount(int carId);
bool HasTierLeft(int carId);
// Cards are always spent first, when they suffice.
bool CardsSuffice(int carId);
// Cars won through the daily bonus or a weekly mission are upgraded with cards only.
bool CardsOnly(int carId);
// Pays the car's next tier with cards or with all five amounts; false, with nothing taken, when short.
bool PayNextTier(int carId, bool& paidWithCards);
// Takes all five amounts of a price from the purse; the caller has made sure it holds them.
void PayPrice(const Prices& price);
// The first slot still shut opens; false when all are open already.
bool UnlockFirstSlot(Progress::Cars::Car::Slots& slots);
// Writes the gains of the car's next tier to its record and counts the tier bought.
void ApplyNextTier(int carId);
// How many effects of that kind tiers 0..lastTier hold, with lastTier kept within the line.
int CountEffects(const CarsUpgrades::Car& line, CarsUpgrades::Type type, int lastTier);
// Index into a stat list, kept within it: past the last entry the last value stands.
int ClampedIndex(int index, std::size_t size);

} // namespace tier_upgrade
} // namespace gm
