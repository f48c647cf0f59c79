/*
 * Keeps up the player's general state: VIP expiry, action totals, rocket parts, daily bonus
 * records and local notifications. RecordNotification adds to LocalNotifications, and
 * WithdrawNotifications later walks that list to clear the platform's copies by id. VIP status
 * does not lapse by itself; it is ended when VIP_Check is called.
 */
#include "gameplay/save/progress_game.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "gameplay/game/game.h"
#include "gameplay/game/game_title.h"
#include "gameplay/save/progress_premium_shop.h"
#include "gameplay/services/notification_wrapper.h"

namespace gm {

void Progress::Game::VIP_Check() {
    if (!VIP_Active)
        return;
    // The length of the VIP status comes from the shop offer: with 72 hours, one bought on Monday
    // at noon ends on Thursday at noon.
    const int hours = premShop().GetSpecOfferCached(ShopItemType::VIP)->hourToHide;
    if (gm::Game::timeNow() >= VIP_BuyTime.AddHours(hours))
        VIP_Active = false;
}

// Adds to the existing entry of the type, or starts one with this value, so that a type keeps a
// single total.
void Progress::Game::AddStatisticsValue(WeeklyMissions_Manager::Type type, float value) {
    if (Stat* stat = Statistics.Find(&Stat::Type, type)) {
        stat->Value += value;
    } else {
        Statistics.push_back({type, value});
    }
}

// Searches for a part that is not installed; finding none means restored, which also holds for an
// empty list.
bool Progress::Game::IsRocketWasRestored() const {
    return !game().RocketParts.Find(&RocketPart::IsInstalled, false);
}

// The flag silences the log only; an unknown id gives null either way.
Progress::Game::RocketPart* Progress::Game::GetRocketPart(int id, bool isCheckData) {
    RocketPart* part = RocketParts.Find(&RocketPart::ID, id);
    if (!part && !isCheckData)
        Log::Error("QOB! ERROR! GetRocketPart NOT correct id {}", id);
    return part;
}

bool Progress::Game::IsNotInstalletPresent() const {
    return std::ranges::any_of(
        RocketParts, [](const RocketPart& part) { return part.IsFound && !part.IsInstalled && part.IsAnimateOnMap; });
}

// Goes through game() because this method is const, yet the caller gets a record it can change.
// Null if the day has no record.
Progress::DailyBonusArr* Progress::Game::GetProgressDailyBonusArrByDayNumber(int dayNumber) const {
    return game().DailyBonusArrs_Indexes.Find(&DailyBonusArr::DayNumber, dayNumber);
}

// The texts are the save's, which a cloud copy from another machine may have filled: they reach the log escaped.
std::string Progress::Game::Notifi::LogLine() const {
    return fmt::format("{}   {}   {}   {}   {}", id, LogExcerpt(idChanel), LogExcerpt(Text), LogExcerpt(Title),
                       FireTime.ToText());
}

void Progress::Game::WithdrawNotifications() const {
    for (const Notifi& entry : LocalNotifications) {
        Log::Info("{}", entry.LogLine());
        NotificationWrapper::ClearNotProgress(entry.id);
    }
}

int Progress::Game::RecordNotification(int channel, const std::string& textKey, float seconds) {
    // Scheduled first, because this call yields the id that the record needs and by which the
    // platform's copy is cleared, here and in WithdrawNotifications.
    const int id = NotificationWrapper::ScheduleLocalNotification(channel, kGameTitle, textKey, seconds);
    const Notifi& recorded = LocalNotifications.push_back({.id = id,
                                                           .idChanel = fmt::format("channel{}", channel),
                                                           .Title = kGameTitle,
                                                           .Text = textKey,
                                                           .FireTime = DateTime::Now().AddSeconds(seconds)});
    Log::Info("{}", recorded.LogLine());
    // The platform holds notifications only while the game is in the background.
    NotificationWrapper::ClearNotProgress(id);
    return id;
}

} // namespace gm
