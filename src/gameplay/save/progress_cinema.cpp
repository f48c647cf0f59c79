/*
 * Runs a timed line of reward panels and marks the cinematics that may be watched again.
 * CheckProgress draws a new line once the configured hours have passed since StartTime, and
 * IsPaneTimeEnd then measures the wait for the next panel from the last collection. The cinematics
 * are unlocked from tutorial flags and car ownership kept in other parts of the save.
 */
#include "gameplay/save/progress_cinema.h"

#include <utility>

#include "gameplay/config/wired_items.h"
#include "gameplay/game/game.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/services/notification_wrapper.h"

namespace gm {
namespace {

using Film = CinemaConfig::CinematicNameType;

constexpr int kSecondsPerHour = 3600;

} // namespace

bool Progress::Cinema::IsLineNeedReload() const {
    return gm::Game::timeNow() >= StartTime.AddHours(CinemaConfig::instance().HoursToResetPanels);
}

void Progress::Cinema::CheckProgress() {
    if (!IsLineNeedReload())
        return;
    CinemaConfig& config = CinemaConfig::instance();
    // Timed for the moment the line started here falls due in turn: 8 configured hours would give
    // 8 * 3600 = 28800 seconds.
    game().RecordNotification(NotificationWrapper::kCinemaChannel, "New session is available for watching",
                              static_cast<float>(config.HoursToResetPanels * kSecondsPerHour));

    StartTime = gm::Game::timeNow();
    // Drops the old line's last collection, so that the new line's first panel does not wait on
    // it.
    LastPanel_Time = DateTime();
    CollectedPanelsCount = 0;
    // Emptied before the refill, since the size of this list is what IsPaneTimeEnd takes as the
    // number of panels.
    RewardsIndex.clear();
    for (int panel = 0; panel < kPanelCount; ++panel)
        RewardsIndex.push_back(config.GetRandomRewardIndex_byPanel(panel));
}

bool Progress::Cinema::IsPaneTimeEnd() const {
    // With 10 rewards drawn, counts 0 to 9 go on; at 10 there is no next panel to wait for. A line
    // not drawn yet stops here too.
    if (CollectedPanelsCount >= std::ssize(RewardsIndex))
        return false;
    // The count is also the index of the next panel: after 3 collected, the next is index 3.
    const int minutes = CinemaConfig::instance().Panels.at(CollectedPanelsCount).MinutesToUnlock;
    return gm::Game::timeNow() >= LastPanel_Time.AddMinutes(minutes);
}

Progress::Cinema::Cinematic* Progress::Cinema::GetCinematicByType(Film type) {
    return cinematics.Find(&Cinematic::cinematicNameType, type);
}

// A film without a record is skipped, not added.
void Progress::Cinema::UnlockedCinematicByType(Film type) {
    if (Cinematic* cinematic = GetCinematicByType(type))
        cinematic->isUnlocked = true;
}

// Only sets unlock flags and never takes one back, so it can be run repeatedly. Owning the first
// boss car unlocks three films at once.
void Progress::Cinema::CheckUnlockCinematicsByProgress() {
    const std::pair<Film, bool> seen[] = {
        {Film::ALIEN_INVASION, game().Tutorial_StartLevel_Compleate},
        {Film::CIVILS_TRANSFORMATION, game().Tutorial_Cocoon_Cinematic_Compleate},
        {Film::CARS_KIDNAPPING, game().Tutorial_Players_CinematicShowed},
        {Film::BOSS_1_INTRO, cars().IsOwned(wired::kFirstBossCar)},
        {Film::BOSS_1_DEFEAT, cars().IsOwned(wired::kFirstBossCar)},
        {Film::GATOR_RESCUE, cars().IsOwned(wired::kFirstBossCar)},
        {Film::ROCKET_DESTRUCTION, game().Tutorial_RocketDestroy_Cinematic_Compleate},
        {Film::BOSS_2_INTRO, cars().IsOwned(wired::kSecondBossCar)},
        {Film::BOSS_3_INTRO, cars().IsOwned(wired::kThirdBossCar)},
    };
    for (const auto& [film, wasSeen] : seen) {
        if (wasSeen)
            UnlockedCinematicByType(film);
    }
}

} // namespace gm
