/*
 * Holds, for each car, an ordered list of upgrade tiers with their prices and effects, and beside
 * it the rank pictures. Callers find a car with GetCarUpgrades, then ask it about a tier by level.
 * Prices come out already scaled by the car's multiplier, whereas the fields of Upgrade hold the
 * unscaled ones.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/record.h"
#include "gameplay/config/prices.h"

namespace gm {

// Each car's upgrade line: the tiers the player buys in turn.
struct CarsUpgrades {
    // One list covers stat steps, slot unlocks and gift boxes, so a single tier can mix them.
    GM_NESTED_ENUM(Type, none, HP, DamageEat, Speed, Turbo, Turn, Stabilize, GadgetSlotUnlock, RamSlotUnlock,
                   TurretSlotUnlock, DronSlotUnlock, BombSlotUnlock, GiftBox_Golden, GiftBox_Silver);

    struct Car {
        struct Upgrade {
            int Currency = 100;
            int Alloy = 0;
            int Chems = 0;
            int Energycell = 0;
            int Electronics = 0;
            int RankUpg = 0; // the rank this tier gives, when above 0
            // Starts with one none entry, so readers of the list must expect none among the
            // effects.
            std::vector<Type> List{Type::none};

            GM_MEMBERS(Currency, Alloy, Chems, Energycell, Electronics, RankUpg, List);

            void AddUpdrateToList();
            void RemoveLastFromList();
        };

        std::string Name;
        int ID = -1;
        float PriceMultiplier = 1;
        std::vector<Upgrade> Upgrades; // the one at n is bought while the car stands at tier n

        GM_MEMBERS(Name, ID, PriceMultiplier, Upgrades);

        // The level counts from 0 and must have a tier: with three tiers, 0 to 2 work and 3 throws
        // std::out_of_range. The same holds for the other getters that take a level, so a car at
        // its last tier needs a check before the call.
        int GetUpgradePrice_Currency(int level) const { return Scaled(Upgrades.at(level).Currency); }
        int GetUpgradePrice_Alloy(int level) const { return Scaled(Upgrades.at(level).Alloy); }
        int GetUpgradePrice_Chems(int level) const { return Scaled(Upgrades.at(level).Chems); }
        int GetUpgradePrice_Electronics(int level) const { return Scaled(Upgrades.at(level).Electronics); }
        int GetUpgradePrice_Energycell(int level) const { return Scaled(Upgrades.at(level).Energycell); }
        Prices GetUpgradePrices(int level) const;
        bool IsEnoughResources(int level) const;

        // A reference into the tier, which adding or removing tiers can leave dangling.
        const std::vector<Type>& GetUpgrade(int level) const { return Upgrades.at(level).List; }
        int GetRankUpg(int level) const { return Upgrades.at(level).RankUpg; }
        int GetCountUpgradesByType(Type type) const;

        void AddUpdrateLevel();
        void RemoveUpdrateLevel();

    private:
        // The price getters above all pass through here, so the multiplier is applied once and
        // callers must not apply it again.
        int Scaled(int price) const;
    };

    std::vector<Car> Cars;

    GM_MEMBERS(Cars);

    static CarsUpgrades& instance();

    // Logs an error and gives null on a miss.
    const Car* GetCarUpgrades(int id) const;

    void AddCar();
    void RemoveCar();

private:
    static constexpr const char* ISNSettingsAssetName = "CarsUpgrades_Config";
};

// The picture of each rank.
struct RanksData {
    std::vector<std::string> ranksIco;

    GM_MEMBERS(ranksIco);

    static RanksData& Instance();

private:
    static constexpr const char* ISNSettingsAssetName = "RanksData_Config";
};

} // namespace gm
