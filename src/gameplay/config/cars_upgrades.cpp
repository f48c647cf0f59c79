/*
 * Works out upgrade prices and compares them with the player's purse, counts upgrades over a car's
 * tiers and finds a car's upgrade line by ID.
 */
#include "gameplay/config/cars_upgrades.h"

#include "engine/core/log.h"
#include "gameplay/config/lookup.h"
#include "gameplay/save/purse.h"

namespace gm {

int CarsUpgrades::Car::Scaled(int price) const {
    // A multiplier of 1 skips the trip through float, which cannot hold every int above
    // 16,777,216. With 1.5, a price of 100 becomes 150.
    return PriceMultiplier == 1 ? price : ToInt(static_cast<float>(price) * PriceMultiplier);
}

Prices CarsUpgrades::Car::GetUpgradePrices(int level) const {
    Prices prices;
    // The tier's Currency is paid in rubies.
    prices.Ruby = GetUpgradePrice_Currency(level);
    prices.Alloy = GetUpgradePrice_Alloy(level);
    prices.Chems = GetUpgradePrice_Chems(level);
    prices.Electronics = GetUpgradePrice_Electronics(level);
    prices.Energycell = GetUpgradePrice_Energycell(level);
    return prices;
}

bool CarsUpgrades::Car::IsEnoughResources(int level) const {
    return CanAfford(Progress::game(), GetUpgradePrices(level));
}

int CarsUpgrades::Car::GetCountUpgradesByType(Type type) const {
    int count = 0;
    // Repeats within a tier count too: tiers {HP, Speed} and {HP, HP} give 3 for HP.
    for (const Upgrade& tier : Upgrades)
        count += static_cast<int>(std::ranges::count(tier.List, type));
    return count;
}

const CarsUpgrades::Car* CarsUpgrades::GetCarUpgrades(int id) const {
    const Car* found = FindFirst(Cars, &Car::ID, id);
    if (!found)
        Log::Error("ERROR! GetCarUpgrades! ID is wrong! {}", id);
    return found;
}

} // namespace gm
