/*
 * Makes one revive offer at a time. Show opens it with two callbacks, and the buttons lead to
 * Revived, which closes the offer and then calls one of them. The open flag is the gate they
 * share: Hide lowers it, so a second press or a late video result does nothing.
 */
#include "gameplay/hud/hud_revive.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "gameplay/hud/hud_anim.h"
#include "gameplay/hud/loaded_level.h"
#include "gameplay/hud/panel_closing.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/services/ads_wrapper.h"
#include "gameplay/services/analytics_manager.h"

namespace gm {

void HUD_Revive::OnEnable() {
    Hide();
    _presses.Listen(this, {{UseBooster_But, &HUD_Revive::Press_Booster},
                           {WatchAD_But, &HUD_Revive::Press_AD},
                           {VIP_But, &HUD_Revive::Revive_VIP}});
}

Ref<Label> HUD_Revive::Show(Action<> revive, Action<> notRevive) {
    const Progress::Game& game = Progress::game();
    StopRoutine(_closing);
    Panel->SetActive(true);
    ShowAnimator->SetBool(hud_anim::kIsOn, true);
    UseBooster_But->node().Parent()->SetActive(game.ReviveCount > 0);
    // Just one of these two shows: a VIP gets the free revive in place of the video.
    WatchAD_But->node().SetActive(!game.VIP_Active);
    VIP_But->node().SetActive(game.VIP_Active);
    ReviveCount->SetText("x" + ToText(game.ReviveCount));
    OnRevive = std::move(revive);
    OnNotRevive = std::move(notRevive);
    _isOpen = true;
    return Timer_Text;
}

void HUD_Revive::Hide() {
    _isOpen = false;
    StopRoutine(_closing);
    _closing = StartRoutine(ClosePanel(ShowAnimator, Panel));
}

void HUD_Revive::Press_Booster() {
    int& boosters = Progress::game().ReviveCount;
    // Checked before the count is lowered, so a press on a closed offer costs no booster and the
    // count cannot fall below zero.
    if (!_isOpen || boosters <= 0)
        return;
    --boosters;
    Revived(true);
}

void HUD_Revive::Press_AD() {
    if (_isOpen)
        AdsWrapper::Instance().ShowVideo("gameplay revive", Bind(this, &HUD_Revive::Revived_Video), {});
}

void HUD_Revive::Revive_VIP() {
    if (Progress::game().VIP_Active)
        Revived(true);
}

void HUD_Revive::Revived_Video(bool sucess) {
    // The result comes some time after the press, and the offer may have ended meanwhile. Revived
    // makes the same check, but this one also keeps the events below from being logged.
    if (!_isOpen)
        return;
    // A failed video answers with the refusal callback and ends the offer; there is no second try.
    Revived(sucess);
    if (!sucess)
        return;
    AnalyticsManager::LogEvent(EventCategoty::video, EventAction::ads_watched, "revive");
    AnalyticsManager::LogEvent(EventCategoty::revive, EventAction::revive, "level_" + LoadedLevel::Id());
}

void HUD_Revive::Revived(bool sucess) {
    if (!_isOpen)
        return;
    // Hidden before the callback runs: if the callback opened a new offer, hiding afterwards would
    // close it.
    Hide();
    // A copy, because a callback that calls Show replaces the member while it is still running.
    if (const Action<> answer = sucess ? OnRevive : OnNotRevive)
        answer();
}

} // namespace gm
