/*
 * Takes the gift box at the head of the queue from locked, through a timed pick-lock, to ready to
 * open. The state itself lives in the save; ReInit redraws the panel from it and starts the
 * pick-lock if none has begun. A routine then checks the time once a second. The timer's end, a
 * key and VIP status all finish in EndPickLock_And_UnlockGiftBox, which clears the pick-lock state
 * and redraws, while a watched video only moves the clock forward.
 */
#include "gameplay/shop/gift_boxes/gift_box_unlock_panel.h"

#include "engine/core/log.h"
#include "engine/math/saturating.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/config/gift_boxes_config.h"
#include "gameplay/game/countdown_text.h"
#include "gameplay/game/game.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/services/ads_wrapper.h"
#include "gameplay/services/analytics_manager.h"
#include "gameplay/services/notification_wrapper.h"
#include "gameplay/shop/catalogue/scene_refresh.h"
#include "gameplay/shop/gift_boxes/gift_box_timer_3d.h"
#include "gameplay/shop/gift_boxes/gift_boxes_controller.h"
#include "gameplay/shop/map_premium_shop.h"
#include "gameplay/shop/reward_unboxing_controller.h"
#include "gameplay/shop/ui_top_pane.h"

namespace gm {

namespace {

using Box = GiftBoxesConfig::GiftBox;

void SetShown(const Ref<Node>& node, bool shown) {
    if (node)
        node->SetActive(shown);
}

void SetShown(const Ref<Button>& button, bool shown) {
    if (button)
        button->node().SetActive(shown);
}

// The configuration of the queued box at `index`, or null for an index outside the queue.
const Box* QueuedBox(int index) {
    const auto& boxes = Progress::game().GiftBoxes;
    if (index < 0 || index >= boxes.Count())
        return nullptr;
    return GiftBoxesConfig::instance().GetGiftBoxByType(boxes[index]);
}

} // namespace

void GiftBoxUnlockPanel::OnStart() {
    if (!Progress::game().GiftBoxes.empty())
        Init(0);
}

void GiftBoxUnlockPanel::OnEnable() {
    // Connected at each enable, because OnDisable clears the presses.
    _presses.Listen(this, {{btnCenterScreenOpen, &GiftBoxUnlockPanel::OpenGiftBox},
                           {btnUnlockByKey, &GiftBoxUnlockPanel::UnlockGiftBoxPress},
                           {btnSkipForAD, &GiftBoxUnlockPanel::SkipTimer_Ad}});
}

void GiftBoxUnlockPanel::OnDestroy() {
    StopTimer();
}

void GiftBoxUnlockPanel::Init(int giftBoxProgressIndex) {
    // The index only picks whose configuration is read. The pick-lock flags and end time in the
    // save belong to the current box.
    _giftBoxProgressIndex = giftBoxProgressIndex;
    ReInit(false);
}

void GiftBoxUnlockPanel::ShowControls(bool shown) {
    for (const auto& button : {btnUnlockByKey, btnOpen, btnSkipForAD, btnCenterScreenOpen})
        SetShown(button, shown);
    for (const auto& node : {TimerGO, timerVIP_GO, Text_Unlocked, highlightUnlockByKeyGO})
        SetShown(node, shown);
}

void GiftBoxUnlockPanel::ReInit(bool isRecursive) {
    // Everything is hidden first, so each state below shows only what it needs and nothing stays
    // from the state before.
    ShowControls(false);
    const Box* box = QueuedBox(_giftBoxProgressIndex);
    if (!box) {
        StopTimer();
        return;
    }
    auto& game = Progress::game();
    // A key type other than None and Silver is treated as golden, here and in UnlockGiftBoxPress.
    const bool isSilver = box->KeyUnlock == Box::TypeKeyUnlock::Silver;
    if (box->KeyUnlock != Box::TypeKeyUnlock::None) {
        if (ImageIcoKey)
            ImageIcoKey->SetSprite(isSilver ? SpriteSilverKey : SpriteGoldenKey);
        SetShown(highlightUnlockByKeyGO, (isSilver ? game.SilverKeys : game.GoldenKeys) > 0);
    }
    if (game.IsPickLockingCurrentGiftBox) {
        ReInitTimerVisual();
        SetShown(btnSkipForAD, true);
        SetShown(btnUnlockByKey, true);
        // VIP status gained during a plain pick-lock ends it at once. The call redraws the panel
        // as unlocked by itself, so this pass must return and not start a timer.
        if (game.VIP_Active && !game.IsPickLockingCurrentGiftBoxByVIP) {
            EndPickLock_And_UnlockGiftBox();
            return;
        }
        // StartTimer does nothing while a countdown runs, so the old one is stopped to begin
        // afresh.
        StopTimer();
        StartTimer();
        if (const auto row = GiftBoxesController::Instance()) {
            row->StartAnim_PickLock_CurrentGiftBox();
            row->StartAnim_UNBOXING_MindDrone(true);
        }
        return;
    }
    if (game.IsUnlockedCurrentGiftBox()) {
        SetShown(btnOpen, true);
        // The button over the whole screen stays away until the tutorial has passed its gift-box
        // step; btnOpen is shown in either case.
        SetShown(btnCenterScreenOpen, game.Tutorial_StateID > GameConstants::instance().TutorialStateAfterOpenGiftBox);
        SetShown(Text_Unlocked, true);
        if (Timer3D)
            Timer3D->Hide();
        return;
    }
    SetShown(btnUnlockByKey, true);
    if (game.IsPickLockingCurrentGiftBox)
        return;
    StartPickLock();
    // The second pass draws the state that StartPickLock left, a running pick-lock or a box
    // unlocked at once. The flag ends the recursion there, even if no pick-lock could start.
    if (!isRecursive)
        ReInit(true);
}

void GiftBoxUnlockPanel::StartPickLock() {
    auto& game = Progress::game();
    if (game.GiftBoxes.empty() || game.IsUnlockedCurrentGiftBox() || game.IsPickLockingCurrentGiftBox)
        return;
    ReInitTimerVisual();
    SetShown(btnSkipForAD, true);
    StopTimer();
    // The save's own rule times it and plans the notification; a VIP player's box is unlocked at once instead.
    Progress::Game::GiftBoxesCustomList::TryStartPickLock_GiftBox();
    // No pick-lock runs when the save unlocked the box at once, so there is no countdown to start;
    // ReInit draws the result.
    if (!game.IsPickLockingCurrentGiftBox)
        return;
    StartTimer();
    if (const auto row = GiftBoxesController::Instance()) {
        row->StartAnim_PickLock_CurrentGiftBox();
        row->StartAnim_UNBOXING_MindDrone(true);
    }
}

void GiftBoxUnlockPanel::EndPickLock_And_UnlockGiftBox() {
    auto& game = Progress::game();
    // Time skipped by video counts for one box only. Left in place, it would shorten the next
    // pick-lock, since PickLockNow adds it to the clock.
    game.PickLockSubtractTime = 0;
    // The flags must change before ReInit below. For a VIP player a flag still set would lead
    // ReInit back into this method without end.
    game.IsPickLockingCurrentGiftBox = false;
    game.IsPickLockingCurrentGiftBoxByVIP = false;
    game.SetIsUnlockedCurrentGiftBox(true);
    SetShown(btnOpen, true);
    // The drone has done its work on the head box.
    if (const auto row = GiftBoxesController::Instance())
        row->StartAnim_DONE_MindDrone(true);
    StopTimer();
    ReInit(false);
    ForgetNotification();
    // The box is ready to open, which its marker in the garage tells.
    shop_refresh::GarageMarkers();
}

void GiftBoxUnlockPanel::ForgetNotification() {
    auto& game = Progress::game();
    // -1 stands for no planned notification, so a second call does nothing.
    if (game.IdNotifiBox == -1)
        return;
    NotificationWrapper::Clear(game.IdNotifiBox);
    game.IdNotifiBox = -1;
}

void GiftBoxUnlockPanel::UnlockGiftBoxPress() {
    const Box* box = QueuedBox(_giftBoxProgressIndex);
    if (!box || box->KeyUnlock == Box::TypeKeyUnlock::None)
        return;
    auto& game = Progress::game();
    // A reference into the save, so the decrement below spends the real key.
    int& keys = box->KeyUnlock == Box::TypeKeyUnlock::Silver ? game.SilverKeys : game.GoldenKeys;
    // Without a key the press opens the shop's resources section and leaves the pick-lock as it
    // is.
    if (keys <= 0) {
        if (auto shop = Map_PremiumShop::Instance()) {
            shop->Show(Map_PremiumShop::Sections::resources);
            shop->CheckSpecialOffers_KeysPack();
        }
        return;
    }
    // Spent before the unlock, because the redraw that follows reads the key count for the
    // highlight.
    keys -= 1;
    if (const Ref<UI_TopPane> pane = UI_TopPane::IfAny(Include::ActiveOnly))
        pane->ReInitResources(false);
    EndPickLock_And_UnlockGiftBox();
}

void GiftBoxUnlockPanel::SkipTimer_Ad() {
    Log::Info("SkipTimer_Ad");
    // The video may end after the garage has gone.
    AdsWrapper::Instance().ShowVideo("garage box timer", [panel = Ref<GiftBoxUnlockPanel>(this)](bool done) {
        if (panel)
            panel->SkipTimerAd_Complete(done);
    });
}

void GiftBoxUnlockPanel::SkipTimerAd_Complete(bool isCompleatVideo) {
    auto& game = Progress::game();
    // The pick-lock may have ended while the video played, by its timer for instance. The reward
    // is then dropped, so it cannot carry over to another box.
    if (!isCompleatVideo || !game.IsPickLockingCurrentGiftBox || game.GiftBoxes.empty())
        return;
    AnalyticsManager::LogEvent(EventCategoty::video, EventAction::ads_watched, "skip_chest");
    // Read before the skipped time is added. With 3600 s left and a video worth 1800 s, before is
    // 3600 and after is 1800.
    const TimeSpan before = game.Time_EndPickLockGiftBox - PickLockNow();
    AddSaturated(game.PickLockSubtractTime, GameConstants::instance().SubstractTimePickLockSilverKeyForAd);
    // The once-a-second countdown would write over the quick run-down, so it rests until the
    // run-down calls back.
    StopTimer();
    ForgetNotification();
    const TimeSpan after = game.Time_EndPickLockGiftBox - PickLockNow();
    // The panel's countdown resumes once the 3D sign has run down to the new time.
    if (Timer3D)
        Timer3D->StartAccelerationTimer(before, after, [panel = Ref<GiftBoxUnlockPanel>(this)] {
            if (panel)
                panel->StartTimer();
        });
    else
        StartTimer();
    // The old notification was forgotten above, so a new one is planned for the shorter wait.
    // Nothing is planned when the video took off all that was left.
    if (after.TotalSeconds() > 0)
        game.RecordGiftBoxNotification(game.GiftBoxes[0], float(int(after.TotalSeconds())));
    // A pick-lock that the video finished is ended now, without waiting for the next tick.
    CheckTimer();
}

void GiftBoxUnlockPanel::OpenGiftBox() {
    if (Progress::game().isSkippedTutorial)
        AnalyticsManager::TryLogEventIfUnique(EventCategoty::tutorial_flow, EventAction::tutorial_skipped,
                                              "09_btn_open_the_chest");
    SetShown(TimerGO, false);
    SetShown(timerVIP_GO, false);
    SetShown(btnSkipForAD, false);
    if (Timer3D)
        Timer3D->Hide();
    // The panel only clears its timer away here; crediting and leaving the queue are not done by
    // this method.
    if (auto presenter = RewardUnboxingController::Instance())
        presenter->ShowUnboxing();
}

DateTime GiftBoxUnlockPanel::PickLockNow() const {
    // Skipped time moves the clock forward and leaves the saved end alone: an end 3600 s away with
    // 600 s skipped has 3000 s left.
    return Game::timeNow().AddSeconds(Progress::game().PickLockSubtractTime);
}

float GiftBoxUnlockPanel::PickLockDuration() const {
    const auto& game = Progress::game();
    const auto& durations = GameConstants::instance().LevelsTimePickLocking;
    const int level = game.LevelTimePickLockingGiftBox;
    // The table by level goes before the box's own time. With 3 entries, levels 0 to 2 use it, a
    // negative level reads entry 0, and level 3 falls through to the box.
    if (!durations.empty() && level < int(durations.size()))
        return durations[std::size_t(std::max(level, 0))];
    const Box* box = QueuedBox(_giftBoxProgressIndex);
    if (!box)
        return 0;
    return float(game.VIP_Active ? box->TimeToTakeGiftBoxByVIP : box->TimeToTakeGiftBox);
}

void GiftBoxUnlockPanel::StartTimer() {
    // One countdown at a time, and none on an inactive panel; ReInit or the run-down's callback
    // can start it later.
    if (!_timerCor.IsRunning() && node().IsActive())
        _timerCor = StartRoutine(TimerLoop());
}

void GiftBoxUnlockPanel::StopTimer() {
    StopRoutine(_timerCor);
    _timerCor = nullptr;
}

// Asking the save whether the box is open may end the pick-lock there first; the panel then still shows the open box.
Routine GiftBoxUnlockPanel::TimerLoop() {
    // By the next frame StartTimer has stored the routine's handle, so a StopTimer made from
    // within the first update finds it.
    co_await NextFrame();
    while (Progress::game().IsPickLockingCurrentGiftBox) {
        if (!TimerUpdate())
            co_return; // it ended the pick-lock itself
        co_await Seconds(1);
    }
    if (Progress::game().IsUnlockedCurrentGiftBox())
        EndPickLock_And_UnlockGiftBox();
}

// The pick-lock began its duration before its end; the duration may have changed since (VIP, level), so it is read
// anew.
void GiftBoxUnlockPanel::UpdateStartTimePickLock() {
    const DateTime end = Progress::game().Time_EndPickLockGiftBox;
    // Counted back from the end, so a changed duration moves the start and the fill while the end
    // stays fixed.
    _startTicksPickLoging = (end - TimeSpan::FromSeconds(PickLockDuration())).Ticks;
}

bool GiftBoxUnlockPanel::TimerUpdate() {
    UpdateStartTimePickLock();
    const DateTime now = PickLockNow();
    _currentTicksPickLoging = now.Ticks;
    _endTicksPickLoging = Progress::game().Time_EndPickLockGiftBox.Ticks;
    const double span = double(_endTicksPickLoging - _startTicksPickLoging);
    // With a duration of 100 s and 25 s left, 75 / 100 gives 0.75. A span of zero counts as done,
    // which avoids the division.
    _timeLeftRange_0_1 = span > 0 ? double(_currentTicksPickLoging - _startTicksPickLoging) / span : 1;
    UpdateFillVisual(float(_timeLeftRange_0_1));
    // Checked before the text is written, so a finished pick-lock never shows a negative time.
    // False tells TimerLoop to end, as the box is already unlocked.
    if (CheckTimer())
        return false;
    UpdateTimerVisual(Progress::game().Time_EndPickLockGiftBox - now);
    return true;
}

bool GiftBoxUnlockPanel::CheckTimer() {
    const auto& game = Progress::game();
    // The comparison is strict: at the exact end the pick-lock still runs, until the next check.
    if (game.VIP_Active || game.Time_EndPickLockGiftBox < PickLockNow()) {
        EndPickLock_And_UnlockGiftBox();
        return true;
    }
    return false;
}

void GiftBoxUnlockPanel::ReInitTimerVisual() {
    // For a VIP player the 3D sign is not called up from here and the plain timer is hidden.
    if (Progress::game().VIP_Active) {
        SetShown(TimerGO, false);
        return;
    }
    if (Timer3D)
        Timer3D->Show();
    SetShown(TimerGO, true);
    SetShown(timerVIP_GO, false);
}

void GiftBoxUnlockPanel::UpdateFillVisual(float fillAmount) {
    const auto& fill = Progress::game().VIP_Active ? imgTimeVIP_Fill : ImageTimeFill;
    if (fill)
        fill->SetFillAmount(fillAmount);
}

void GiftBoxUnlockPanel::UpdateTimerVisual(TimeSpan left) {
    if (Timer3D)
        Timer3D->SetTime(left);
    const auto& text = Progress::game().VIP_Active ? txtTimerVIP : TxtTimer;
    if (text)
        text->SetText(CountdownText(left, CountdownUnits::TwoOrSeconds)); // as the 3D countdown over the box reads
}

} // namespace gm
