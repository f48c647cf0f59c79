/*
 * Picks the daily bonus reward for a day from the configuration and the player's progress. The day
 * selects a list, the saved index selects the reward in it, and ownership decides whether it can
 * still be offered.
 */
#include "gameplay/config/daily_bonus_config.h"

#include "engine/core/log.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_equipment.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"

namespace gm {
namespace {

using Bonus = DailyBonusConfig::DailyBonusByDayArr::DailyBonusByDay;

// Drones and cars can be owned; other kinds, such as rubies or keys, give false and so can be
// offered again.
bool IsAlreadyOwned(const Bonus& bonus) {
    if (bonus.BonusType == RewardKind::Drone)
        return Progress::drones().GetDron(bonus.Id)->Buyed;
    if (bonus.BonusType != RewardKind::Car)
        return false;
    const auto* car = Progress::cars().GetCarInfo(bonus.Id);
    // A car without a save entry counts as not owned.
    return car && car->Buyed;
}

} // namespace

const DailyBonusConfig::DailyBonusByDayArr& DailyBonusConfig::GetBonusDayArrByDayNumber(int dayNumber) const {
    // Day 1 is entry 0. Day 0 or a day past the list throws std::out_of_range.
    return DailyBonusesList.at(dayNumber - 1);
}

const Bonus* DailyBonusConfig::GetBonusByDayNumber(int dayNumber) const {
    const int onOffer = Progress::levels().GetCurIndextDailyBonusByDay(dayNumber);
    const Bonus& bonus = GetBonusDayArrByDayNumber(dayNumber).ListProgressiveDailyBonuses.at(onOffer);
    // A collected car is owned because of this very bonus, so it must still be returned. With 3
    // days collected, day 3 gives its car although owned, while day 4 with an owned car gives
    // null.
    const bool isCollected = dayNumber <= Progress::game().DaysCollected_DailyBonus;
    if (isCollected || !IsAlreadyOwned(bonus))
        return &bonus;
    Log::Error("DailyBonus [ day {} ] == NULL", dayNumber);
    return nullptr;
}

} // namespace gm
