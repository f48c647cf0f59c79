// The game manager's repairs of the save, which run at every start.

#include <algorithm>

#include "gameplay/config/cars_data.h"
#include "gameplay/config/cars_upgrades.h"
#include "gameplay/config/weekly_missions_config.h"
#include "gameplay/config/wired_items.h"
#include "gameplay/game/game.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_cinema.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/save/progress_weekly_mission.h"

namespace gm {
namespace {

using SavedCar = Progress::Cars::Car;
using Upgrade = CarsUpgrades::Type;

constexpr int kDayOfTheDailyCar = 7;

// A day without a record counts as not collected, and so does an index of -1.
bool WasDailyCarCollected() {
    const Progress::DailyBonusArr* day = Progress::game().GetProgressDailyBonusArrByDayNumber(kDayOfTheDailyCar);
    return day && day->LastIndexCollectedBonus != -1;
}

// A level that the save doesn't have counts as a captor still alive.
bool WasCaptorKilled(const CarsData::Car& car) {
    const auto* level = Progress::levels().GetLevel(car.CarLockedOn_PackIndex, car.CarLockedOn_LevelIndex);
    return level && level->IsKilledBoss;
}

// Also closes the slots past the count: with 4 slots and a count of 2, the first two open and the
// last two close. A count above the number of slots just opens them all.
void OpenFirstSlots(SavedCar::Slots& slots, int count) {
    for (int i = 0; i < slots.Count(); ++i)
        slots[i].IsActive = i < count;
}

// A damaged save may count tiers below zero or past the line's end; prices are looked up by that count.
void ApplyBoughtTiers(SavedCar& car, const CarsUpgrades::Car& line) {
    // The clamp has to come before the loop, which looks up a tier for each number below this
    // count.
    car.ActiveLevel_Upgrade = std::clamp(car.ActiveLevel_Upgrade, 0, static_cast<int>(std::ssize(line.Upgrades)));
    std::map<Upgrade, int> bought;
    // Counts how often each effect occurs in the bought tiers. With tiers {HP}, {HP, Speed},
    // {Turbo} and a level of 2, HP gets 2, Speed 1 and Turbo 0.
    for (int tier = 0; tier < car.ActiveLevel_Upgrade; ++tier) {
        for (const Upgrade effect : line.GetUpgrade(tier))
            ++bought[effect];
    }
    // The tier count is the one source of truth: saved levels and open slots are overwritten from
    // it. An effect that was never bought reads as 0, because the map's operator[] adds a zero for
    // a missing key.
    car.HP_Level = bought[Upgrade::HP];
    car.DamageEat_Level = bought[Upgrade::DamageEat];
    car.Speed_Level = bought[Upgrade::Speed];
    car.Turbo_Level = bought[Upgrade::Turbo];
    car.Turn_Level = bought[Upgrade::Turn];
    car.Stabilize_Level = bought[Upgrade::Stabilize];
    OpenFirstSlots(car.GetGadgets(), bought[Upgrade::GadgetSlotUnlock]);
    OpenFirstSlots(car.GetDrones(), bought[Upgrade::DronSlotUnlock]);
    OpenFirstSlots(car.GetGuns(), bought[Upgrade::TurretSlotUnlock]);
    OpenFirstSlots(car.GetRams(), bought[Upgrade::RamSlotUnlock]);
}

} // namespace

// Brings the ownership flags into line with how each car is unlocked. Cars from the daily bonus
// and the map can only lose the flag here, while a weekly car's flag is set from the mission's
// progress and so can also be granted. Other unlock types keep what the save says, unless the car
// is still to come.
void Game::Check_BuyedCar_Bug() {
    using Unlock = CarsData::Car::CarUnlockType;
    for (const CarsData::Car& car : CarsData::Instance().Cars) {
        // A reference into the save, so the assignments below change the progress itself. Each car
        // in the config needs an entry there.
        bool& isOwned = Progress::cars().GetCarInfo(car.ID)->Buyed;
        if (car.ComingSoon)
            isOwned = false;
        if (car.UnlockType == Unlock::ByDailyBonus)
            isOwned = isOwned && WasDailyCarCollected();
        else if (car.UnlockType == Unlock::ByWeekly)
            isOwned = IsReceivedCarInWeeklyMission(car.ID);
        else if (car.UnlockType == Unlock::ByMap)
            isOwned = isOwned && WasCaptorKilled(car);
    }
    // Comes after the loop, which may just have taken the current car away; the player must not be
    // left with a car they don't own.
    if (!Progress::cars().IsOwned(Progress::game().CurrentCarId))
        Progress::game().CurrentCarId = wired::kStarterCar;
}

// A reward counts as received once the saved index has moved past its place in the line: one at
// place 2 needs an index of 3 or more. A car that isn't in the line was not received, and for one
// listed twice the earlier place decides.
bool Game::IsReceivedCarInWeeklyMission(int carId) const {
    const auto& rewards = WeeklyMissionsConfig::instance().LastRewardsLine;
    const auto reward = std::ranges::find_if(rewards, [carId](const WeeklyMissionsConfig::Reward& candidate) {
        return candidate.Type == WeeklyMissions_Manager::Reward::Car && candidate.RewardID == carId;
    });
    return reward != rewards.end() && reward - rewards.begin() < Progress::weeklyMission().WeekEndReward_Index;
}

void Game::CheckValidProgress_CarsUpgrades() {
    for (const CarsData::Car& car : CarsData::Instance().Cars) {
        // Cars without an upgrade line are skipped and keep their saved levels.
        if (const CarsUpgrades::Car* line = CarsUpgrades::instance().GetCarUpgrades(car.ID))
            ApplyBoughtTiers(*Progress::cars().GetCarInfo(car.ID), *line);
    }
}

void Game::CheckValidProgress_CinematicsCount() {
    using Film = CinemaConfig::CinematicNameType;
    for (const Film film : EnumValues<Film>()) {
        // Adds a fresh record only for films that have none, so existing records keep their
        // contents.
        if (film != Film::none && !Progress::cinema().GetCinematicByType(film))
            Progress::cinema().cinematics.push_back({.cinematicNameType = film});
    }
}

} // namespace gm
