#pragma once

#include <string>
#include <vector>

#include "engine/core/record.h"

namespace gm {

// The player's cars: their models, how each is obtained, its slots and its stat curves.
struct CarsData {
    struct Car {
        GM_NESTED_ENUM(CarUnlockType, None = -1, ByStars, ByReal, ByDailyBonus, ByWeekly, ByMap);

        std::string Name = "New Car";
        std::string Description = "Description";
        std::string Patch = "Cars/"; // template of the playable car
        std::string pathOnlyArt;
        std::string CarOnMap_Patch = "Cars/map_cars/map_car_01";
        int ID = -1;
        int showCarPackOnUpgIndex = 5; // the tier at which the shop offers this car's card pack
        int Price = 0;
        CarUnlockType UnlockType = CarUnlockType::ByStars;
        int NeedStarsToUnlock = 0;
        int CarLockedOn_PackIndex = 0; // with the next: the level whose boss frees a ByMap car
        int CarLockedOn_LevelIndex = 0;
        bool ComingSoon = false;
        std::string Ico;
        bool CardUpg_CanDropFromBox = true;
        std::string CardUpgIco;
        std::string specOfferCarIco;
        int GadgetsSlotsNum = 0;
        int RamsSlotsNum = 0;
        int TurretsSlotsNum = 0;
        int DronesSlotsNum = 0;

        // Indexed by the stat's level in the save.
        std::vector<float> HP;
        std::vector<float> DamageEat;           // per physics step of contact
        std::vector<float> Speed;               // squared
        std::vector<float> Turbo;               // percent of the reserve spent per physics step
        std::vector<float> Turn;                // degrees per physics step
        std::vector<float> StabilizeMultiplier; // divides the roll correction

        GM_MEMBERS(Name, Description, Patch, pathOnlyArt, CarOnMap_Patch, ID, showCarPackOnUpgIndex, Price, UnlockType,
                   NeedStarsToUnlock, CarLockedOn_PackIndex, CarLockedOn_LevelIndex, ComingSoon, Ico,
                   CardUpg_CanDropFromBox, CardUpgIco, specOfferCarIco, GadgetsSlotsNum, RamsSlotsNum, TurretsSlotsNum,
                   DronesSlotsNum, HP, DamageEat, Speed, Turbo, Turn, StabilizeMultiplier);

        float Get_HP(int level) const { return HP.at(level); }
        float Get_DamageEat(int level) const { return DamageEat.at(level); }
        float Get_Speed(int level) const { return Speed.at(level); }
        float Get_Turbo(int level) const { return Turbo.at(level); }
        float Get_Turn(int level) const { return Turn.at(level); }
        float Get_Stabilize(int level) const { return StabilizeMultiplier.at(level); }

        bool HP_LevelCorrect(int level) const { return level < std::ssize(HP); }
        bool DamageEat_LevelCorrect(int level) const { return level < std::ssize(DamageEat); }
        bool Speed_LevelCorrect(int level) const { return level < std::ssize(Speed); }
        bool Turbo_LevelCorrect(int level) const { return level < std::ssize(Turbo); }
        bool Turn_LevelCorrect(int level) const { return level < std::ssize(Turn); }
        bool Stabilize_LevelCorrect(int level) const { return level < std::ssize(StabilizeMultiplier); }
    };

    std::vector<Car> Cars;

    GM_MEMBERS(Cars);

    static CarsData& Instance();

    // Logs an error and gives null on a miss.
    const Car* GetCarData(int id) const;
    // Null for a level that frees no car.
    const Car* GetCarUnlockedByKillBoss(int pack, int level) const;
    // A random car whose cards drop from gift boxes, or 0.
    int GetRandomCardId() const;

private:
    static constexpr const char* ISNSettingsAssetName = "CarsData_Config";
};

} // namespace gm
