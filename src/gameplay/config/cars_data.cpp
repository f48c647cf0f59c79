/*
 * Finds cars by ID or by the boss level that frees them, and draws random cars for card drops.
 */
#include "gameplay/config/cars_data.h"

#include "engine/core/log.h"
#include "gameplay/config/lookup.h"

namespace gm {

const CarsData::Car* CarsData::GetCarData(int id) const {
    const Car* found = FindFirst(Cars, &Car::ID, id);
    if (!found)
        Log::Error("ERROR! GetCarData! ID is wrong! {}", id);
    return found;
}

const CarsData::Car* CarsData::GetCarUnlockedByKillBoss(int pack, int level) const {
    return FindFirstWhere(Cars, [&](const Car& car) {
        // The pack and level fields count for ByMap cars alone; others may hold the default 0, 0.
        return car.UnlockType == Car::CarUnlockType::ByMap && car.CarLockedOn_PackIndex == pack &&
               car.CarLockedOn_LevelIndex == level;
    });
}

int CarsData::GetRandomCardId() const {
    constexpr int kDraws = 50;
    // Draws again until a car qualifies, at most 50 times, so the loop ends even when no car can
    // drop.
    for (int draw = 0; draw < kDraws; ++draw) {
        const Car& car = RandomEntry(Cars);
        if (car.CardUpg_CanDropFromBox)
            return car.ID;
    }
    return 0;
}

} // namespace gm
