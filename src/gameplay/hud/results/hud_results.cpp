/*
 * Runs the results screen from the end of a run to the player's choice. Show stores the figures,
 * resets the texts, stars and buttons, and starts CountUp, which reveals the sections in a fixed
 * order and offers the buttons last. Each way out ends in OnTakeReward, which tells the caller
 * whether the reward was multiplied, whether the run was won and whether to restart. The
 * multiplied amount is only displayed here; paying it is left to the caller.
 */
#include "gameplay/hud/results/hud_results.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "gameplay/game/game_funcs.h"
#include "gameplay/hud/hud_anim.h"
#include "gameplay/hud/hud_unboxing.h"
#include "gameplay/hud/loaded_level.h"
#include "gameplay/hud/results/hud_set_resources_result.h"
#include "gameplay/hud/results/level_reward.h"
#include "gameplay/hud/results/result_analytics.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/save/progress_settings.h"
#include "gameplay/services/ads_wrapper.h"
#include "gameplay/services/analytics_manager.h"
#include "gameplay/services/map_ui_settings_save_in_cloud.h"

namespace gm {
namespace {

constexpr float kBeatSeconds = 0.2f;
constexpr float kCaptionSeconds = 1;
constexpr float kSectionSeconds = 0.75f;
constexpr float kOfferAloneSeconds = 1; // before the take button joins it
constexpr float kVipRecountSeconds = 2.6f;
constexpr float kButtonHoldSeconds = 1;

// Whole hours are dropped: 3725 s gives 62 minutes, 62 % 60 = 2, and so "02:05".
std::string MinutesAndSeconds(float seconds) {
    const int whole = ToInt(seconds);
    return fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
}

} // namespace

void HUD_Results::OnEnable() {
    ShowAnimator->node().SetActive(false);
    _presses.Listen(this, {{TakeReward_But, &HUD_Results::TakeReward_Press},
                           {Restart_But, &HUD_Results::Restart_Press},
                           {MultiplierReward_But, &HUD_Results::MultiplierReward_Press},
                           {MultiplierRewardVIP_But, &HUD_Results::MultiplierReward_VIP_Press}});
}

void HUD_Results::Show(bool win, int multiplier, TakeReward onTakeReward, int reward, int collected, float time,
                       bool starOnLevel) {
    OnTakeReward = std::move(onTakeReward);
    if (!Progress::settings().ShowCloudWindow)
        OfferCloudCopy();
    _win = win;
    // The plain worth of the run. The offers multiply this sum, so what was collected on the way
    // is multiplied together with the stage's reward.
    _rewardCurrency = reward + collected;
    _multiplier = multiplier;
    LogLevelResult(win, Level_Controller::Instance()->IsCurrentStage_BossKilled);

    Victory_Animator->node().SetActive(win);
    Defeat_Caption->SetActive(!win);
    ResetButtons();
    TimeSpent_Text->SetText(MinutesAndSeconds(0));
    AliansKilled_Text->SetText("0");
    LevelNum->SetText(LoadedLevel::Caption());
    Resources->Init();
    // Reads the saved record, so a win must be in the save before Show is called. After a loss no
    // star counts as new.
    const int newStar = ShowStageStars(win && starOnLevel);

    ShowAnimator->node().SetActive(true);
    ShowAnimator->SetBool(hud_anim::kIsOn, true);
    StartRoutine(CountUp(time, newStar));
}

// With 5 slots, 3 stages and 2 of them won, first is 1 and the new star is 1 + 2 - 1 = 2. Slots 1
// to 3 are shown, slot 1 is filled at once, and slot 2 stays empty until CountUp fills it.
int HUD_Results::ShowStageStars(bool starOnLevel) {
    const int pack = LoadedLevel::Pack(), level = LoadedLevel::Level();
    const LevelsConfig::LevelClass* info = LevelsConfig::Instance().GetLevelInfo(pack, level);
    const auto* record = Progress::levels().GetLevel(pack, level);
    const int stages = info ? static_cast<int>(info->Stages.size()) : 0;
    // A level without a record has no stars, and a record can't fill more stars than the level has
    // stages.
    const int won = record ? std::clamp(record->StarsCurrent, 0, stages) : 0;
    if (stages > static_cast<int>(StageStars.size()))
        Log::Warning("The results show {} of the {} stars of level {}", StageStars.size(), stages, LoadedLevel::Id());
    // The stars of a level with fewer stages keep to the middle of the row.
    const int slots = static_cast<int>(StageStars.size());
    // With more stages than slots the difference is negative, so the row starts at 0 and the last
    // stages get no star.
    const int first = std::max(0, (slots - stages) / 2);
    // CountUp uses this number as an index into StageStars, so a star beyond the row has to become
    // -1.
    const int newStar = starOnLevel && won > 0 && first + won <= slots ? first + won - 1 : -1; // none past the row
    for (int slot = 0; slot < slots; ++slot) {
        const int stage = slot - first;
        StageStars[slot]->node().SetActive(stage >= 0 && stage < stages);
        StageStars[slot]->SetBool(hud_anim::kIsOn, stage < won && slot != newStar);
    }
    return newStar;
}

// A missing template costs only this offer: it is logged, and Show carries on with the results.
void HUD_Results::OfferCloudCopy() {
    const Template window = Templates::Load(Map_UI_Settings_SaveInCloud::kTemplatePath);
    if (!window)
        return Log::Warning("There is no cloud panel to offer");
    const auto panel = window.Instantiate(node().Parent()).Get<Map_UI_Settings_SaveInCloud>();
    panel->objProgressCloudAndDeviceTheDifferent->Parent()->SetActive(true);
    GameCloudSaveWrapper::instance().LoadGameSaves(panel->AfterLoad());
}

void HUD_Results::ResetButtons() {
    // Read before OfferButtons sets the flag, so the take button still glows on the screen that
    // completes the tutorial.
    TakeReward_Highlight->SetActive(!Progress::game().Tutorial_StartLevel_Compleate);
    MultiplierBut_Highlight->SetActive(false);
    for (const Ref<Button>& button : {Restart_But, MultiplierReward_But, MultiplierRewardVIP_But})
        button->node().SetActive(false);

    const bool isVip = Progress::game().VIP_Active;
    // The badges exist for these two multipliers only. With another value neither X3 nor X5 is
    // shown, though the sum is still worked out.
    const bool isUsual = _multiplier == LevelReward::kUsualMultiplier;
    const bool isRare = _multiplier == LevelReward::kRareMultiplier;
    MultiplierReward_X3->SetActive(!isVip && isUsual);
    MultiplierReward_X5->SetActive(!isVip && isRare);
    MultiplierReward_X5_Shine->SetActive(!isVip && isRare);
    MultiplierRewardVIP_X3->SetActive(isVip && isUsual);
    MultiplierRewardVIP_X5->SetActive(isVip && isRare);
    MultiplierRewardVIP_X5_Shine->SetActive(isVip && isRare);
    for (const Ref<Label>& sum : {MultiplierReward_Sum, MultiplierRewardVIP_Sum}) {
        if (sum)
            sum->SetText(ToText(_rewardCurrency * _multiplier));
    }
}

// The waits set the order of the whole screen: caption, new star, time and kills, bonuses, gift
// box, rubies and resources, then the buttons. A section awaited here holds back those after it.
Routine HUD_Results::CountUp(float time, int newStar) {
    if (_win) {
        co_await Seconds(kBeatSeconds);
        Victory_Animator->SetBool(hud_anim::kIsOn, true);
    }
    co_await Seconds(kCaptionSeconds);
    if (newStar >= 0) {
        Start_Animator->SetBool(hud_anim::kIsOn, true);
        StageStars[newStar]->SetBool(hud_anim::kIsOn, true);
        co_await Seconds(kCaptionSeconds);
    }

    // Started but not awaited: the figures run for about a second, while the next section waits
    // only kSectionSeconds.
    StartRoutine(CountTimeAndKills(time, Level_Controller::Instance()->GetEnemyDeathCount()));
    co_await Seconds(kSectionSeconds);
    co_await Resources->SetBonuses();
    if (FoundBox && Level_Controller::Instance()->BoxOnLevel_Collect)
        FoundBox->ShowGiftBox(Progress::levels().BoxOnLevel_Type);
    co_await Seconds(kSectionSeconds);
    // Set before SetResources brings the ruby tile in, so the tile never appears with an old
    // amount. The 0 makes the text change at once, without counting.
    Resources->SetCurrency(_rewardCurrency, 0);
    co_await Resources->SetResources();
    co_await Seconds(kBeatSeconds);

    OfferButtons();
    co_await Seconds(kOfferAloneSeconds);
    // TakeReward_Press tests this flag, so this line is also what makes the take button work.
    Take_Animator->SetBool(hud_anim::kIsOn, true);
}

Routine HUD_Results::CountTimeAndKills(float time, int kills) {
    for (float t = 0; t < 1;) {
        // Capped at 1, so the last pass writes the exact time and kills whatever the frame rate.
        // At t = 0.52, 10 kills read as 5.
        t = std::min(t + Time::Delta(), 1.f);
        TimeSpent_Text->SetText(MinutesAndSeconds(time * t));
        AliansKilled_Text->SetText(ToText(ToInt(kills * t)));
        co_await NextFrame();
    }
}

// A loss gets the restart button and no multiplier button. After a win outside the tutorial, a VIP
// gets the multiplier in place of the plain take, and others get the video offer beside it.
void HUD_Results::OfferButtons() {
    MultiplierReward_Animator->SetBool(hud_anim::kIsOn, true);
    if (!_win)
        return Restart_But->node().SetActive(true);

    // The tutorial's win offers no multiplier, so there is nothing for the glow to frame.
    MultiplierBut_Highlight->SetActive(!LoadedLevel::IsTutorial());
    if (LoadedLevel::IsTutorial()) {
        Progress::game().Tutorial_StartLevel_Compleate = true;
    } else if (Progress::game().VIP_Active) {
        MultiplierRewardVIP_But->node().SetActive(true);
        TakeReward_But->node().SetActive(false);
    } else {
        MultiplierReward_But->node().SetActive(true);
    }
}

// Before its button comes in, a take would leave the level ahead of the steps that still mark the run, such as the
// end of the first level's tutorial.
void HUD_Results::TakeReward_Press() {
    if (!Take_Animator->GetBool(hud_anim::kIsOn))
        return;
    Hold(*TakeReward_But);
    // After a watched video _isMultiplier is set, so this same button then takes the multiplied
    // reward.
    OnTakeReward(_isMultiplier, _win, false);
}

void HUD_Results::Restart_Press() {
    Hold(*Restart_But);
    OnTakeReward(false, _win, true);
}

void HUD_Results::MultiplierReward_Press() {
    // Nothing is multiplied on the press itself; that waits for TakeVideoReward to be called with
    // granted set.
    AdsWrapper::Instance().ShowVideo("result reward", Bind(this, &HUD_Results::TakeVideoReward), {});
}

void HUD_Results::TakeVideoReward(bool granted) {
    // Once the reward is multiplied, a further grant must not start another recount or log a
    // second video.
    if (!granted || _isMultiplier)
        return;
    // The video doesn't take the reward. The glow moves from the multiplier to the take button,
    // which the player still has to press.
    TakeReward_Highlight->SetActive(true);
    MultiplierBut_Highlight->SetActive(false);
    Recount();
    AnalyticsManager::LogEvent(EventCategoty::video, EventAction::ads_watched, fmt::format("x{}", _multiplier));
}

void HUD_Results::MultiplierReward_VIP_Press() {
    // ReleaseButtons leaves this button off, so a second press can't queue a second take during
    // the recount.
    Hold(*MultiplierRewardVIP_But);
    Recount();
    // On the shared helper, so that the reward is taken after the recount even if the results are switched off first.
    GameFuncs::Instance().DoActionAfterTime(kVipRecountSeconds,
                                            Bind(this, [this] { OnTakeReward(true, _win, false); }));
}

void HUD_Results::Recount() {
    // The text doesn't change yet: SetCurrency runs when the ruby tile's clip reports through
    // OnChengEvent.
    Resources->RacalculateRuby(Bind(this, &HUD_Results::SetCurrency));
    // Set at once rather than in SetCurrency, so a take pressed before the clip reports still
    // counts as multiplied.
    _isMultiplier = true;
    MultiplierReward_Animator->node().SetActive(false);
}

void HUD_Results::SetCurrency() {
    // Counts on from the plain amount already shown: 120 rubies at x3 run from 120 to 360.
    Resources->SetCurrency(_rewardCurrency * _multiplier, _rewardCurrency);
}

// Blocks a double press for kButtonHoldSeconds. The release switches on both the restart and the
// take button, whichever of them was held.
void HUD_Results::Hold(Button& button) {
    button.SetInteractable(false);
    StartRoutine(ReleaseButtons());
}

Routine HUD_Results::ReleaseButtons() {
    co_await RealSeconds(kButtonHoldSeconds);
    Restart_But->SetInteractable(true);
    TakeReward_But->SetInteractable(true);
}

} // namespace gm
