/*
 * Checks whether a step of the reward line can be taken, marks it in the save and gives out what
 * it holds. TakeStep sends an index to the regular or the week-end path; both update the step
 * counter, report progress, mark the steps while collecting their rewards into one list, and pass
 * that list to Present last. The class keeps no data of its own: the marks and counters live in
 * the weekly save, so the marks are set before anything is shown.
 */
#include "gameplay/shop/weekly_missions/weekly_reward_line.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "gameplay/config/weekly_missions_config.h"
#include "gameplay/game/game.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_weekly_mission.h"
#include "gameplay/services/analytics_manager.h"
#include "gameplay/shop/gift_boxes/reward_credit.h"
#include "gameplay/shop/reward_presentation_scene.h"
#include "gameplay/shop/reward_unboxing_controller.h"
#include "gameplay/shop/weekly_missions_manager.h"

namespace gm {

namespace {

using Reward = WeeklyMissionsConfig::Reward;
using RewardKind = WeeklyMissions_Manager::Reward;
using BoxType = GiftBoxesConfig::GiftBox::GiftBox_Type;
using RewardType = GiftBoxesConfig::GiftBox::Reward::Type;

// The step number used for the week-end in counters and reports, whatever the length of the
// configured line.
constexpr int kWeekEndStep = 5;

Progress::WeeklyMission& Week() {
    return Progress::weeklyMission();
}

const WeeklyMissionsConfig& Config() {
    return WeeklyMissionsConfig::instance();
}

int LineLength() {
    return static_cast<int>(Config().RewardsLine.size());
}

// Queues boxes at once, to be shown in their turn, and turns the rest into entries for the presenter. Equipment
// kinds grant nothing yet.
void Collect(const Reward& reward, std::vector<RewardEntry>& shown) {
    switch (reward.Type) {
    case RewardKind::GoldBox:
    case RewardKind::SilverBox: {
        const BoxType box = reward.Type == RewardKind::GoldBox ? BoxType::Golden : BoxType::Silver;
        // The box enters the save here, which is why Present leaves won boxes out when it credits
        // the rest without a stage.
        Progress::game().GiftBoxes.Add(box);
        shown.push_back(RewardEntry::WonBox(box));
        break;
    }
    // A car counts once whatever the configured count; Value carries its id.
    case RewardKind::Car: shown.push_back({.Type = RewardType::Car, .Count = 1, .Value = reward.RewardID}); break;
    case RewardKind::UpgradeCar:
        shown.push_back({.Type = RewardType::Card_UPG_Car, .Count = reward.RewardCount, .Value = reward.RewardID});
        break;
    default: Log::Warning("A weekly reward of kind {} grants nothing", EnumName(reward.Type)); break;
    }
}

// Every reward is credited: on the stage when there is one, else at once.
void Present(std::vector<RewardEntry> shown, RewardHooks hooks) {
    // Happens when the kinds collected grant nothing; the hooks are then dropped without being
    // called.
    if (shown.empty())
        return;
    // Boxes alone need no stage: their pop-up comes over the window, which stays open.
    if (std::ranges::all_of(shown, &RewardEntry::IsWonBox)) {
        for (const auto& entry : shown)
            reward_scene::BoxWon(entry.Box);
        Progress::instance().SaveAtFrameEnd();
        return;
    }
    if (auto presenter = RewardUnboxingController::Instance()) {
        presenter->GiveAndShowRewards(std::move(shown), std::move(hooks));
        return;
    }
    for (const auto& entry : shown)
        if (!entry.IsWonBox())
            CreditReward(entry.Type, entry.Count, entry.Value);
}

} // namespace

bool WeeklyRewardLine::TakeStep(int index, RewardHooks hooks) {
    auto& manager = WeeklyMissions_Manager::Instance();
    // An index at or past the line's length means the week-end: with 4 regular steps, 0 to 3 are
    // regular and 4 is the week-end. A negative index goes on to CanGetActiveReward, which refuses
    // it.
    if (index >= LineLength()) {
        // The empty list is refused before anything changes, since TakeWeekEnd needs at least one
        // entry to clamp its index to.
        if (!manager.CanGetLast() || Config().LastRewardsLine.empty())
            return false;
        TakeWeekEnd(std::move(hooks));
        return true;
    }
    if (!manager.CanGetActiveReward(index))
        return false;
    TakeRegular(index, std::move(hooks));
    return true;
}

void WeeklyRewardLine::TakeRegular(int index, RewardHooks hooks) {
    auto& week = Week();
    // Taking index 2 sets the counter to 3 and reports 3. Index 0 first reports the counter as it
    // stands, then sets it to 1.
    if (index > 0) {
        week.MissionCurrent = index + 1;
        SendProgression(week.MissionCurrent);
    } else {
        SendProgression(week.MissionCurrent);
        week.MissionCurrent = 1;
    }
    week.MissionMax = std::max(week.MissionMax, week.MissionCurrent);
    std::vector<RewardEntry> shown;
    Week_RewardTake(index, false, shown);
    Present(std::move(shown), std::move(hooks));
}

void WeeklyRewardLine::TakeWeekEnd(RewardHooks hooks) {
    auto& week = Week();
    // Kept before the counter is overwritten, because the loop below needs to know where the
    // player stood.
    const int reached = week.MissionCurrent;
    week.MissionCurrent = kWeekEndStep;
    SendProgression(kWeekEndStep);
    // Reports the steps jumped over, downwards: from 2 it goes 4, 3, 2, and from 4 it does
    // nothing. MissionMax must not be raised to the week-end step before this loop, or
    // SendProgression would drop them all.
    for (int step = kWeekEndStep - 1; step >= reached && reached <= 3; --step)
        SendProgression(step);

    std::vector<RewardEntry> shown;
    TryTakeRewardsWithLast(shown);
    const int last = int(Config().LastRewardsLine.size()) - 1;
    // The saved index is brought into the configured list, so a saved 6 with four entries picks
    // entry 3.
    Week_RewardTake(std::clamp(week.WeekEndReward_Index, 0, last), true, shown);
    week.MissionCurrent = 1;
    Present(std::move(shown), std::move(hooks));
}

void WeeklyRewardLine::TryTakeRewardsWithLast(std::vector<RewardEntry>& shown) {
    // Points are not checked here: a step without its mark is given along with the week-end. Steps
    // already marked are passed over, so none is given twice.
    for (int i = 0; i < LineLength(); ++i)
        if (!Week().GetRewardByIndex(i)->IsGated)
            Week_RewardTake(i, false, shown);
}

void WeeklyRewardLine::Week_RewardTake(int index, bool isLast, std::vector<RewardEntry>& shown) {
    auto& week = Week();
    if (!isLast) {
        week.GetRewardByIndex(index)->IsGated = true;
        Collect(Config().RewardsLine[std::size_t(index)], shown);
        return;
    }
    // The last week-end reward repeats for ever.
    const int last = int(Config().LastRewardsLine.size()) - 1;
    // The week-end's mark sits one past the regular steps, in the slot CanGetLast reads: slot 4
    // for a line of 4.
    week.GetRewardByIndex(LineLength())->IsGated = true;
    week.WeekEnd_RewardGated = true;
    // With three week-end rewards, taking entry 1 stores 2, and taking entry 2 stores 2 again.
    week.WeekEndReward_Index = std::min(index + 1, last);
    Collect(Config().LastRewardsLine[std::size_t(index)], shown);
}

void WeeklyRewardLine::SendProgression(int step) {
    const auto& week = Week();
    // Steps behind the furthest one, or in a week behind the furthest week, are not reported. With
    // MissionMax at 3, step 2 is silent and step 3 is sent; in week 2 its label is "2_3".
    if (step < week.MissionMax || week.WeekCurrent < week.WeekMax)
        return;
    const std::string label = std::to_string(week.WeekCurrent) + "_" + std::to_string(step);
    Log::Info(" AnalyticsManager.LogEvent ==>>  weekly_missions ==> progression ==>>> {}", label);
    AnalyticsManager::LogEvent(EventCategoty::weekly_missions, EventAction::progression, label);
}

bool WeeklyRewardLine::IsExistReward() {
    auto& manager = WeeklyMissions_Manager::Instance();
    for (int i = 0; i < LineLength(); ++i)
        if (manager.CanGetActiveReward(i))
            return true;
    return manager.CanGetLast();
}

} // namespace gm
