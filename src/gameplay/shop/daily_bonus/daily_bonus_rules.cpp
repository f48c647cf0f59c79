/*
 * Runs the cycle of daily rewards from two saved values, the number of days collected and the time
 * of the last take. CheckDailyBonus restarts a cycle that never began or is complete, and must run
 * before a new cycle can be taken from. TakeDailyBonus_Successfully asks CanTakeDay, turns the
 * configured reward into the one to give, credits it and only then moves both values on. The class
 * holds no state of its own, so each answer is worked out from the save, the configuration and the
 * game clock.
 */
#include "gameplay/shop/daily_bonus/daily_bonus_rules.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/math/saturating.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/game/game.h"
#include "gameplay/garage/gadgets_get_infos.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_equipment.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/save/purse_counter.h"
#include "gameplay/services/analytics_manager.h"
#include "gameplay/services/notification_wrapper.h"
#include "gameplay/shop/catalogue/scene_refresh.h"
#include "gameplay/shop/gift_boxes/reward_credit.h"

namespace gm {

namespace {

using Type = DailyBonusRules::Bonus::Type;
using RewardType = GiftBoxesConfig::GiftBox::Reward::Type;

constexpr float kReminderSeconds = 86400;
constexpr int kCardsForAnOwnedCar = 6;        // as many as the daily car's own day gives in the next cycle
constexpr int kRubiesForAnUnknownDrone = 500; // a drone the configuration does not price

// Counts whole days only: 23 hours after a take gives 0 and 47 hours gives 1.
int DaysSinceLastTake() {
    return (Game::timeNow() - Progress::game().TimeLastCollected_DailyBonus).Days();
}

void CreditDay(const DailyBonusRules::Bonus& bonus) {
    // A day of rubies, a resource or keys was not collected in play, so it raises no lifetime total.
    if (const PurseCounter* counter = CounterOf(bonus.BonusType)) {
        Credit(Progress::game(), *counter, bonus.Count);
        return;
    }
    switch (bonus.BonusType) {
    case Type::TicketUpgrade_Car: CreditReward(RewardType::Card_UPG_Car, bonus.Count, bonus.Id); break;
    // A drone or a car is credited once, whatever Count the configuration holds.
    case Type::Drone: CreditReward(RewardType::Drone, 1, bonus.Id); break;
    case Type::Car:
        shop_refresh::LogCarOwned(bonus.Id);
        CreditReward(RewardType::Car, 1, bonus.Id);
        shop_refresh::CarOwned(bonus.Id);
        break;
    default: break; // gift boxes are queued by the presenter
    }
}

} // namespace

int DailyBonusRules::DayCount() {
    return static_cast<int>(DailyBonusConfig::Instance().DailyBonusesList.size());
}

void DailyBonusRules::CheckDailyBonus() {
    const auto& game = Progress::game();
    // Both values must be unset. ResetDailyBonus sets the time, so a cycle that was started but
    // has no day taken yet is not restarted by this test.
    const bool neverStarted = game.DaysCollected_DailyBonus <= 0 && game.TimeLastCollected_DailyBonus == DateTime{};
    // With 7 configured days, a count of 7 makes NextDay 8, which has no offer, so nothing can be
    // taken until this restart. Waiting a day keeps day 1 from following day 7 at once.
    const bool cycleDone = DaysSinceLastTake() >= 1 && game.DaysCollected_DailyBonus == DayCount();
    if (neverStarted || cycleDone)
        ResetDailyBonus();
    else
        Log::Info("Days since the last daily bonus: {}", DaysSinceLastTake());
}

void DailyBonusRules::ResetDailyBonus() {
    auto& game = Progress::game();
    // The cycle index moves only when the old cycle had a day taken, so the very first start
    // leaves it alone.
    if (game.DaysCollected_DailyBonus > 0)
        AddSaturated(game.IndexDailyBonusCycle, 1);
    game.DaysCollected_DailyBonus = 0;
    // A last take set one day back makes DaysSinceLastTake 1: day 1 can be taken at once and does
    // not count as missed.
    game.TimeLastCollected_DailyBonus = Game::timeNow() - TimeSpan::FromDays(1);
    Progress::levels().ChangeToNextRewards_OnRestartDailyBonus();
}

bool DailyBonusRules::IsCurrentDayCanGet() {
    return DaysSinceLastTake() > 0;
}

bool DailyBonusRules::IsMissedReward() {
    return DaysSinceLastTake() > 1;
}

int DailyBonusRules::NextDay() {
    return Progress::game().DaysCollected_DailyBonus + 1;
}

bool DailyBonusRules::CanTakeDay(int day) {
    // The last test also proves that the offer exists, which TakeDailyBonus_Successfully relies on
    // when it dereferences OfferedBonus.
    return IsCurrentDayCanGet() && day == NextDay() && OfferedBonus(day);
}

const DailyBonusRules::Bonus* DailyBonusRules::OfferedBonus(int day) {
    if (day < 1 || day > DayCount())
        return nullptr;
    const auto& list = DailyBonusConfig::Instance().GetBonusDayArrByDayNumber(day).ListProgressiveDailyBonuses;
    if (list.empty())
        return nullptr;
    const int index = Progress::levels().GetCurIndextDailyBonusByDay(day);
    // An index past the end stays on the last reward: with 3 rewards, index 5 reads entry 2. The
    // pointer leads into the configuration's own list.
    return &list[std::size_t(std::clamp(index, 0, int(list.size()) - 1))];
}

bool DailyBonusRules::IsOwnedAlready(const Bonus& bonus) {
    if (bonus.BonusType == Type::Car)
        return Progress::cars().IsOwned(bonus.Id);
    if (bonus.BonusType == Type::Drone) {
        const auto* drone = Progress::drones().GetDron(bonus.Id);
        return !drone || drone->Buyed; // an unknown drone cannot be given either
    }
    return false;
}

DailyBonusRules::Bonus DailyBonusRules::GivenReward(const Bonus& bonus) {
    if (!IsOwnedAlready(bonus))
        return bonus;
    if (bonus.BonusType == Type::Car) {
        const auto* car = CarsData::Instance().GetCarData(bonus.Id);
        // The cards keep the car's id, so they are credited to that same car.
        return {Type::TicketUpgrade_Car, kCardsForAnOwnedCar, bonus.Id, car ? car->CardUpgIco : bonus.Ico};
    }
    // IsOwnedAlready holds only for cars and drones, so what reaches this line is a drone.
    const int price = Gadgets_GetInfos::Instance().GetPrice_Ruby(Gadgets_GetInfos::Types::Drones, bonus.Id);
    return {Type::Ruby, price > 0 ? price : kRubiesForAnUnknownDrone, -1, "resource/ruby"};
}

std::optional<DailyBonusRules::Bonus> DailyBonusRules::TakeDailyBonus_Successfully() {
    const int day = NextDay();
    if (!CanTakeDay(day))
        return std::nullopt;
    // Worked out before the credit: once the car is credited it counts as owned, and GivenReward
    // would answer with its cards.
    const Bonus given = GivenReward(*OfferedBonus(day));
    AnalyticsManager::LogEvent(EventCategoty::daily_bonus, EventAction::daily_bonus, "day " + std::to_string(day));
    Log::Info("Collected Bonus day {}", day - 1);
    // An owned car or drone gives something else, and the cycle goes on.
    CreditDay(given);

    auto& game = Progress::game();
    game.RecordNotification(NotificationWrapper::kDailyBonusChannel, "Daily reward available!", kReminderSeconds);
    // The wait runs from the moment of the take, not from midnight.
    game.TimeLastCollected_DailyBonus = Game::timeNow();
    if (auto* saved = game.GetProgressDailyBonusArrByDayNumber(day))
        saved->LastIndexCollectedBonus += 1;
    // After the last day the count equals DayCount, the state that CheckDailyBonus looks for.
    game.DaysCollected_DailyBonus += 1;
    if (game.DaysCollected_DailyBonus > DayCount())
        game.DaysCollected_DailyBonus = 0;
    return given;
}

} // namespace gm
