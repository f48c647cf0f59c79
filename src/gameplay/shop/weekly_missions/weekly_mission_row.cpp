/*
 * Draws one saved mission and answers its buttons. ReInit is the central path: it looks the
 * mission up by index, replaces it when its wait is over, paints labels, animator and buttons, and
 * starts the reload countdown, which calls ReInit again when time runs out. Taking and skipping go
 * out through the callbacks given to Init, and after a take the row reads the save to learn the
 * outcome. Until Init sets an index, the lookup yields null and the row draws nothing.
 */
#include "gameplay/shop/weekly_missions/weekly_mission_row.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/text/localization.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "gameplay/config/weekly_missions_config.h"
#include "gameplay/game/countdown_text.h"
#include "gameplay/game/game.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_weekly_mission.h"
#include "gameplay/services/ads_wrapper.h"
#include "gameplay/services/analytics_manager.h"
#include "gameplay/shop/shop_anim.h"

namespace gm {

namespace {

using Mission = Progress::WeeklyMission::Mission;

constexpr float kTakeFlash = 0.3f; // s, the "taken" look before the countdown

Mission* SavedMission(int index) {
    auto& missions = Progress::weeklyMission().Missions;
    // The initial index of -1 and an index past the list both give null, which callers must test.
    // The pointer leads into the saved list, so fetch it anew after anything that may replace a
    // mission.
    if (index < 0 || index >= missions.Count())
        return nullptr;
    return &missions[std::size_t(index)];
}

void SetText(const Ref<Label>& label, const std::string& text) {
    if (label)
        label->SetText(text);
}

void SetShown(const Ref<Button>& button, bool shown) {
    if (button)
        button->node().SetActive(shown);
}

void SetBool(const Ref<Animator>& animator, AnimId parameter, bool value) {
    if (animator)
        animator->SetBool(parameter, value);
}

} // namespace

void Map_UI_WeeklyMission_Mission::OnEnable() {
    _presses.Listen(this, {{TakeReward_Btn, &Map_UI_WeeklyMission_Mission::TakeReward_Press},
                           {Goto_Btn, &Map_UI_WeeklyMission_Mission::GoTo_Press},
                           {Skip_Btn, &Map_UI_WeeklyMission_Mission::Skip_Press},
                           {SkipVIP_Btn, &Map_UI_WeeklyMission_Mission::Skip_Press}});
}

void Map_UI_WeeklyMission_Mission::OnDisable() {
    _presses.Clear();
    StopTimers();
}

void Map_UI_WeeklyMission_Mission::StopTimers() {
    StopRoutine(_reloadCor);
    StopRoutine(_takeCor);
}

void Map_UI_WeeklyMission_Mission::Init(int index, Action<int> onRewardTake, Action<Type> onGoTo, Action<int> onSkip) {
    indexMission = index;
    OnRewardTake = std::move(onRewardTake);
    OnGoTo = std::move(onGoTo);
    OnSkip = std::move(onSkip);
    ReInit(false);
}

void Map_UI_WeeklyMission_Mission::ReInit(bool mastReinit) {
    Mission* mission = SavedMission(indexMission);
    if (!mission)
        return;
    // TakeMission sets Reload and NeedReInit together. Once CheckMissions clears Reload,
    // NeedReInit is still set, and that pair asks for the replacement here.
    if (mastReinit || (!mission->Reload && mission->NeedReInit)) {
        // Only a mission that ends its reload in view swaps; one that ended while the window was shut is simply new.
        if (mastReinit)
            SetBool(StateAnimator, shop_anim::kIsSwap, true);
        mission->NeedReInit = false;
        WeeklyMissions_Manager::Instance().ReplaceMissions(mission->Complexity, indexMission, false);
        // The replacement changes the list, so the old pointer must not be read any further.
        mission = SavedMission(indexMission);
    }
    const auto& model = WeeklyMissionsConfig::instance().GetMissionByID(mission->ID);
    type = model.Type;
    // The fraction is dropped and progress beyond the target is cut: 12.6 of 10 becomes 12, then
    // 10, which shows as 10/10 with a full bar.
    const int count = std::clamp(int(mission->Current), 0, mission->Target);
    SetText(RewardWeekly_Text, std::to_string(model.RewardPoints));
    SetText(Description_Text, Localize(model.Description));
    SetText(Counter_Text, std::to_string(count));
    SetText(Target_Text, "/" + std::to_string(mission->Target));
    if (ProgressBar)
        ProgressBar->SetFillAmount(mission->Target > 0 ? float(count) / float(mission->Target) : 0);

    if (!mission->Reload) {
        SetBool(StateAnimator, shop_anim::kIsComplete, mission->Compleate);
        SetBool(StateAnimator, shop_anim::kIsTaken, mission->RewardTaken);
    } else {
        SetBool(StateAnimator, shop_anim::kIsComplete, true);
        if (StateAnimator)
            StateAnimator->Play(AnimId(shop_anim::kMissionCompletedTimer));
    }
    ShowButtons(mission->Compleate, mission->RewardTaken, mission->Reload);
    StopRoutine(_reloadCor);
    SetText(TimerToReload_Text, "");
    // A row that is not active gets no countdown; it needs another ReInit once it is active.
    if (mission->Reload && node().IsActive())
        StartReloadCountdown();
}

// A mission in play can be gone to or skipped; a complete one only taken; a taken one only waited for.
void Map_UI_WeeklyMission_Mission::ShowButtons(bool complete, bool taken, bool reload) {
    const bool inPlay = !complete && !taken && !reload;
    const bool vip = Progress::game().VIP_Active;
    SetShown(TakeReward_Btn, complete && !taken && !reload);
    // Reads the type that ReInit stored, so ReInit must set it before the buttons are shown.
    SetShown(Goto_Btn, inPlay && HasGoTo(type));
    SetShown(Skip_Btn, inPlay && !vip);
    SetShown(SkipVIP_Btn, inPlay && vip);
}

bool Map_UI_WeeklyMission_Mission::HasGoTo(Type type) {
    switch (type) {
    case Type::none:
    case Type::KillCivils:
    case Type::GoldenBox_Open:
    case Type::SilverBox_Open: return false;
    default: return true;
    }
}

void Map_UI_WeeklyMission_Mission::StartReloadCountdown() {
    const Mission* mission = SavedMission(indexMission);
    if (!mission)
        return;
    // The wait runs from the moment of the take: taken at 10:00 with 4 hours configured for its
    // complexity, it ends at 14:00.
    const int hours = WeeklyMissionsConfig::instance().GetTimeByComplexity(mission->Complexity);
    StopRoutine(_reloadCor);
    _reloadCor = StartRoutine(ReloadCountdown(mission->StartTime.AddHours(hours)));
}

Routine Map_UI_WeeklyMission_Mission::ReloadCountdown(DateTime end) {
    while (true) {
        const TimeSpan left = end - Game::timeNow();
        // Stops with less than a second left, so 0.9 s goes straight to the replacement and no
        // zero or negative time is shown. An end already past takes the same way on the first
        // pass.
        if (left.Ticks < TimeSpan::FromSeconds(1).Ticks) {
            // Not yet over on the mission's own reckoning, which counts from the take: end it, so that it is replaced.
            if (Mission* mission = SavedMission(indexMission))
                mission->Reload = false;
            // ReInit also stops _reloadCor, the handle of this very countdown, so nothing but the
            // return may follow it.
            ReInit(true);
            co_return;
        }
        SetText(TimerToReload_Text, Localize("NEXT MISSION IN") + " " + CountdownText(left, CountdownUnits::Two));
        co_await Seconds(1);
    }
}

void Map_UI_WeeklyMission_Mission::TakeReward_Press() {
    // The points are paid by the window, which refuses a second press.
    if (OnRewardTake)
        OnRewardTake(indexMission);
    // The callback returns nothing, so the saved flag tells whether the reward has been taken. If
    // it has not, the row stays as it is.
    const Mission* mission = SavedMission(indexMission);
    if (!mission || !mission->RewardTaken)
        return;
    ShowButtons(true, true, true);
    StopRoutine(_takeCor);
    _takeCor = StartRoutine(TakeAnimation());
}

Routine Map_UI_WeeklyMission_Mission::TakeAnimation() {
    // A running countdown would write its text over the label during the flash, so it is stopped
    // first and started again afterwards.
    StopRoutine(_reloadCor);
    SetText(TimerToReload_Text, "");
    SetBool(StateAnimator, shop_anim::kIsTaken, true);
    co_await Seconds(kTakeFlash);
    SetBool(StateAnimator, shop_anim::kIsTaken, false);
    StartReloadCountdown();
}

void Map_UI_WeeklyMission_Mission::Skip_Press() {
    // The handle is tested when the video's answer comes, because the row may be gone by then.
    const Ref<Map_UI_WeeklyMission_Mission> self(this);
    AdsWrapper::Instance().ShowVideo("weekly mission", [self](bool paid) {
        if (self)
            self->OnViewedAd(paid);
    });
}

void Map_UI_WeeklyMission_Mission::OnViewedAd(bool sucess) {
    // A video that did not count, or an index without a mission, logs no event and skips nothing.
    if (!sucess || !SavedMission(indexMission))
        return;
    AnalyticsManager::LogEvent(EventCategoty::video, EventAction::ads_watched, "skip_mission");
    AnalyticsManager::LogEvent(EventCategoty::weekly_missions, EventAction::weekly_missions, "skip");
    if (OnSkip)
        OnSkip(indexMission);
}

void Map_UI_WeeklyMission_Mission::GoTo_Press() {
    if (OnGoTo)
        OnGoTo(type);
}

} // namespace gm
