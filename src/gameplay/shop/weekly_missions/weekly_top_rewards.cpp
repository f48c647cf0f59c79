/*
 * Paints the week's points, the bar's segments and the reward slots from the save and the config,
 * and ticks the time left. Map_UI_WeeklyMission_TopRewards gives each slot its index and the
 * shared callback in Init, then ReInitInfo redraws them all. A press changes nothing by itself: it
 * passes the slot's index to the callback, and the slot shows a new state at its next ReInit.
 */
#include "gameplay/shop/weekly_missions/weekly_top_rewards.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "gameplay/game/converter_value.h"
#include "gameplay/game/countdown_text.h"
#include "gameplay/game/game.h"
#include "gameplay/save/progress_weekly_mission.h"
#include "gameplay/shop/map_ui_weekly_mission.h"
#include "gameplay/shop/shop_anim.h"
#include "gameplay/shop/weekly_missions/weekly_reward_line.h"

namespace gm {

namespace {

void SetText(const Ref<Label>& label, const std::string& text) {
    if (label)
        label->SetText(text);
}

} // namespace

void Map_UI_WeeklyMission_Reward::OnEnable() {
    _presses.Listen(this, {{btnTakeReward, &Map_UI_WeeklyMission_Reward::Press_TakeReward}});
}

void Map_UI_WeeklyMission_Reward::Init(int index, Action<int> onPressTakeReward, Ref<Map_UI_WeeklyMission> controller) {
    _index = index;
    _onPressTakeReward = std::move(onPressTakeReward);
    _controller = std::move(controller);
}

void Map_UI_WeeklyMission_Reward::ReInit(bool isActive, const WeeklyMissionsConfig::Reward& tReward, int animIndex) {
    const auto* state = Progress::weeklyMission().GetRewardByIndex(_index);
    // Without a saved entry the step counts as not taken.
    const bool taken = state && state->IsGated;
    // A step can be pressed only with its points reached and its reward still waiting; this also
    // blocks a second press once the slot is redrawn.
    if (btnTakeReward)
        btnTakeReward->SetInteractable(isActive && !taken);
    if (StateAnimator) {
        StateAnimator->SetBool(AnimId(shop_anim::kIsActive), isActive);
        StateAnimator->SetBool(AnimId(shop_anim::kIsTaken), taken);
        // Only the step just taken plays its change; the others are shown as they stand.
        if (taken && isActive && _index != animIndex && StateAnimator->HasState(AnimId("weeklyMission_reward_TAKEN")))
            StateAnimator->Play(AnimId("weeklyMission_reward_TAKEN"), 1);
    }
    if (Ico)
        Ico->SetSprite(Map_UI_WeeklyMission::GetIco(tReward.Type, tReward.RewardID));
    SetText(PointsToReward, std::to_string(tReward.PointsToReward));
    if (countReward) {
        // A count of zero or less hides the label; 3 reads "x3".
        countReward->node().SetActive(tReward.RewardCount > 0);
        countReward->SetText("x" + std::to_string(tReward.RewardCount));
    }
}

void Map_UI_WeeklyMission_Reward::Press_TakeReward() {
    if (_onPressTakeReward)
        _onPressTakeReward(_index);
}

void Map_UI_WeeklyMission_TopRewards::Init(Action<int> onCheckReward, Ref<Map_UI_WeeklyMission> controller) {
    _onCheckReward = std::move(onCheckReward);
    _controller = std::move(controller);
    for (int i = 0; i < int(Rewards.size()); ++i)
        if (Rewards[std::size_t(i)])
            Rewards[std::size_t(i)]->Init(i, _onCheckReward, _controller);
    // No slot has the index -1, so none is treated as just taken on the first draw.
    ReInitInfo(-1);
    // Stops the countdown of an earlier Init, so that two do not write to one label. On an
    // inactive object none is started, and becoming active does not start one either: that takes
    // another Init.
    StopRoutine(_countdown);
    if (node().IsActive())
        _countdown = StartRoutine(Countdown());
}

void Map_UI_WeeklyMission_TopRewards::ReInitInfo(int animIndex) {
    const auto& config = WeeklyMissionsConfig::instance();
    const auto& week = Progress::weeklyMission();
    const float target = float(config.WeeklyMission_Points);
    const float points = float(week.PointsCurrent);
    const float segments = float(progressFillRewards.size());
    for (std::size_t i = 0; i < progressFillRewards.size(); ++i) {
        // The segments share the target evenly, whatever points the steps themselves need. With a
        // target of 100 and four segments, segment 2 spans 50 to 75, and 60 points lie 0.4 of the
        // way through it. With no segments the loop does not run, so nothing is divided by zero.
        const float from = target * float(i) / segments;
        const float to = target * float(i + 1) / segments;
        if (progressFillRewards[i])
            progressFillRewards[i]->SetFillAmount(
                ConverterValue::ConvertValFromRange2Range(points, from, to, 0.f, 1.f));
    }
    SetText(PointsCounter, std::to_string(week.PointsCurrent));
    SetText(PointsTarget, "/" + std::to_string(config.WeeklyMission_Points));
    if (ProgressWeek)
        ProgressWeek->SetFillAmount(target > 0 ? points / target : 0);

    const std::size_t line = config.RewardsLine.size();
    for (std::size_t i = 0; i < Rewards.size(); ++i) {
        if (!Rewards[i])
            continue;
        // With a line of 4, slots 0 to 3 show the regular steps and a slot from 4 on shows the
        // week-end reward. If no week-end reward is configured, such a slot is left as it was.
        if (i < line) {
            const auto& reward = config.RewardsLine[i];
            Rewards[i]->ReInit(week.PointsCurrent >= reward.PointsToReward, reward, animIndex);
        } else if (!config.LastRewardsLine.empty()) {
            const int last = int(config.LastRewardsLine.size()) - 1;
            const auto& reward = config.LastRewardsLine[std::size_t(std::clamp(week.WeekEndReward_Index, 0, last))];
            // The week-end opens at the target of the whole week, as in CanGetLast, and not at the
            // reward's own PointsToReward.
            Rewards[i]->ReInit(points >= target, reward, animIndex);
        }
    }
}

bool Map_UI_WeeklyMission_TopRewards::IsExistReward() {
    return WeeklyRewardLine::IsExistReward();
}

void Map_UI_WeeklyMission_TopRewards::Hide() {
    StopRoutine(_countdown);
}

void Map_UI_WeeklyMission_TopRewards::OnDisable() {
    StopRoutine(_countdown);
}

Routine Map_UI_WeeklyMission_TopRewards::Countdown() {
    while (true) {
        // The start is read again on each pass, so a week that begins meanwhile is followed
        // without a restart. The loop has no end of its own and runs until Hide, OnDisable or a
        // new Init stops it.
        const DateTime end = Progress::weeklyMission().TimeStart_Week.AddDays(7);
        SetText(TimeToEndWeek, CountdownText(end - Game::timeNow(), CountdownUnits::Two));
        co_await Seconds(1);
    }
}

} // namespace gm
