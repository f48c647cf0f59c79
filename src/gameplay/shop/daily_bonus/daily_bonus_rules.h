#pragma once

#include <optional>

#include "gameplay/config/daily_bonus_config.h"

namespace gm {

// The cycle of daily rewards on the game clock: one day may be taken 24 hours after the last, in turn, and a missed
// day loses nothing.
class DailyBonusRules {
public:
    using Bonus = DailyBonusConfig::DailyBonusByDayArr::DailyBonusByDay;

    static int DayCount();
    // Restarts the cycle when it never began, or when every day was taken and a day has passed since.
    static void CheckDailyBonus();
    static void ResetDailyBonus();
    static bool IsCurrentDayCanGet();
    static bool IsMissedReward();
    // The next day of the cycle, from 1.
    static int NextDay();
    static bool CanTakeDay(int day);
    // The reward on offer for `day`, as configured; null for a day outside the cycle.
    static const Bonus* OfferedBonus(int day);
    // Whether that reward is a car or drone the player owns already, so that the day gives something else.
    static bool IsOwnedAlready(const Bonus& bonus);
    // What the day gives: its own reward, or for a car the player owns already that car's upgrade cards, and for an
    // owned drone its price in rubies.
    static Bonus GivenReward(const Bonus& bonus);
    // Credits what the next day gives (gift boxes excepted: the presenter queues them), records the reminder and
    // advances the cycle. Returns what was given, or nothing when the day could not be taken.
    static std::optional<Bonus> TakeDailyBonus_Successfully();
};

} // namespace gm
