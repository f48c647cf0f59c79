/*
 * Runs the silver key forge from payment to pick-up. The save holds the state: IsForgingSilverKey
 * while it runs, then IsForgedSilverKey until the key is taken, and ReInit picks the panel from
 * these two flags. While a forge runs, Timer_Cor calls TimerUpdate and sleeps for as long as it
 * says; TimerUpdate calls EndForgeKey once the end time has passed. A skip leaves the end time
 * alone and adds seconds to ForgeKeySubtractTime, which TimerUpdate adds to the clock.
 */
#include "gameplay/garage/panels/forge_key_controller.h"

#include "engine/math/saturating.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/game/game.h"
#include "gameplay/garage/garage_controller.h"
#include "gameplay/garage/garage_ui.h"
#include "gameplay/garage/panels/garage_ui_markers_controller.h"
#include "gameplay/garage/top_pane_calls.h"
#include "gameplay/save/progress_game.h"

namespace gm {
namespace {

constexpr float kHour = 3600, kMinute = 60, kSecond = 1; // seconds between updates of the text

void RefreshCounters() {
    top_pane::RefreshCounters();
    if (const Ref<Garage_UI_MarkersController> markers = GaragePanel(&Garage_UI::MarkersController))
        markers->ReInit();
}

float ForgeSeconds() {
    return GameConstants::instance().ForgeSilverKeyTime;
}

} // namespace

void ForgeKeyController::OnEnable() {
    _presses.Listen(this, {{Forge_But, &ForgeKeyController::ForgeKeyPress},
                           {SkipTimer_But, &ForgeKeyController::SkipTimer_Ad},
                           {GetKey_But, &ForgeKeyController::GetSilverForgedKey}});
}

// Leaves exactly one of the three panels on, and can be called at any time, as StartTimer does
// nothing while a timer is held.
void ForgeKeyController::ReInit() {
    const Progress::Game& game = Progress::game();
    TextPrice->SetText(ToText(GameConstants::instance().ForgeSilverKeyPrice));
    if (game.IsForgingSilverKey) {
        panelForgeKeyGO->SetActive(false);
        panelMakeKeyTimerGO->SetActive(true);
        panelForgedKey_GetKeyGO->SetActive(false);
        // The start is not in the save, so it is worked back from the end: an end at 15:00 with a
        // forge of 7200 seconds gives 13:00. The fill picture needs it.
        _start = game.Time_EndForgeKey.AddSeconds(-ForgeSeconds());
        StartTimer();
        return;
    }
    panelMakeKeyTimerGO->SetActive(false);
    panelForgedKey_GetKeyGO->SetActive(game.IsForgedSilverKey);
    panelForgeKeyGO->SetActive(!game.IsForgedSilverKey);
}

// A press while a forge runs, or a key waits, would pay again and start over: it is ignored.
void ForgeKeyController::ForgeKeyPress() {
    Progress::Game& game = Progress::game();
    const int price = GameConstants::instance().ForgeSilverKeyPrice;
    if (game.IsForgingSilverKey || game.IsForgedSilverKey) {
        ReInit();
        return;
    }
    if (game.Currency < price)
        return;
    // A cut left from an earlier forge would shorten this one.
    game.ForgeKeySubtractTime = 0;
    game.Currency -= price;
    RefreshCounters();
    const DateTime now = Game::timeNow();
    game.Time_EndForgeKey = now.AddSeconds(ForgeSeconds());
    game.IsForgingSilverKey = true;
    _start = now;
    ReInit();
}

// The press itself grants the cut; there is no video behind it.
void ForgeKeyController::SkipTimer_Ad() {
    if (!Progress::game().IsForgingSilverKey)
        return;
    AddSaturated(Progress::game().ForgeKeySubtractTime, GameConstants::instance().SubstractTimeForgeSilverKeyForAd);
    // The routine may be asleep for up to an hour, as long as its text stays valid. Stopping it
    // and updating by hand shows the cut at once, and the restart picks a new sleep.
    StopTimer();
    TimerUpdate();
    StartTimer();
}

void ForgeKeyController::StartTimer() {
    if (!_timerCor)
        _timerCor = StartRoutine(Timer_Cor());
}

void ForgeKeyController::StopTimer() {
    StopRoutine(_timerCor);
    _timerCor = {};
}

Routine ForgeKeyController::Timer_Cor() {
    while (Progress::game().IsForgingSilverKey) {
        _inTimer = true;
        const float wait = TimerUpdate();
        _inTimer = false;
        if (wait > 0)
            co_await Seconds(wait);
        else
            co_await NextFrame();
    }
    // An emptied handle is what lets StartTimer begin a routine for the next forge.
    _timerCor = {};
}

// The forge writes its own short units, not the game's shared time-left words.
std::string ForgeKeyController::TimeLeftText(TimeSpan left, float& nextUpdate) {
    if (left.Days() >= 1) {
        nextUpdate = kHour;
        return ToText(left.Days()) + _d + ToText(left.Hours()) + _h;
    }
    if (left.Hours() >= 1) {
        nextUpdate = kMinute;
        return ToText(left.Hours()) + _h + ToText(left.Minutes()) + _m;
    }
    if (left.Minutes() >= 1) {
        nextUpdate = kSecond;
        return ToText(left.Minutes()) + _m + ToText(left.Seconds()) + _s;
    }
    // In the last minute the timer runs every frame, so the end is noticed without delay.
    nextUpdate = 0;
    return ToText(std::max(0, left.Seconds())) + _s;
}

float ForgeKeyController::TimerUpdate() {
    const Progress::Game& game = Progress::game();
    const DateTime current = Game::timeNow().AddSeconds(game.ForgeKeySubtractTime);
    const DateTime end = game.Time_EndForgeKey;
    const double whole = static_cast<double>((end - _start).Ticks);
    const double done = static_cast<double>((current - _start).Ticks);
    // With a forge of 3600 seconds, 900 of them gone and a cut of 900, done is half of whole and
    // the fill is 0.5. A forge of no length would divide by zero, so it shows an empty picture.
    ImageTimeLeft->SetFillAmount(whole > 0 ? static_cast<float>(1 - done / whole) : 0);
    if (end < current) {
        EndForgeKey();
        return 0;
    }
    float next = 0;
    TextTimeLeft->SetText(TimeLeftText(end - current, next));
    return next;
}

void ForgeKeyController::EndForgeKey() {
    Progress::Game& game = Progress::game();
    game.ForgeKeySubtractTime = 0;
    game.IsForgingSilverKey = false;
    game.IsForgedSilverKey = true;
    // Stopping the timer here from its own update would stop the routine that is still running
    // this call.
    if (!_inTimer)
        StopTimer(); // from inside the timer, the routine ends by its own check
    ReInit();
}

void ForgeKeyController::GetSilverForgedKey() {
    Progress::Game& game = Progress::game();
    if (!game.IsForgedSilverKey)
        return;
    // Cleared along with the grant, so a second press finds no key and adds nothing.
    game.IsForgedSilverKey = false;
    AddSaturated(game.SilverKeys, 1);
    RefreshCounters();
    ReInit();
}

} // namespace gm
