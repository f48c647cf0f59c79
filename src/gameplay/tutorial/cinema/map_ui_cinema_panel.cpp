/*
 * Draws one reward panel from the saved line and asks its owner to pay when it is pressed. The
 * panel's index against the number already taken decides its state: below it is taken, equal is
 * next in turn, above is locked. Nothing here counts the panel as taken; the owner does that after
 * the video and then refreshes the panels.
 */
#include "gameplay/tutorial/cinema/map_ui_cinema_panel.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "gameplay/config/cinema_config.h"
#include "gameplay/game/countdown_text.h"
#include "gameplay/game/game.h"
#include "gameplay/save/progress_cinema.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/tutorial/tutorial_anim.h"

namespace gm {

void Map_UI_Cinema_Panel::OnEnable() {
    StateAnimator->RetainsState = true;
    // Both buttons lead to the same handler, since ReInit shows just one of them, by the VIP
    // state.
    _presses.Listen(this, {{TakeReward_Btn, &Map_UI_Cinema_Panel::Take_Press},
                           {TakeReward_VIP_Btn, &Map_UI_Cinema_Panel::Take_Press}});
}

void Map_UI_Cinema_Panel::OnDisable() {
    StopRoutine(_countdown);
    _presses.Clear();
}

void Map_UI_Cinema_Panel::Init(Action<> onReward, int index, int count, std::string ico) {
    OnReward = std::move(onReward);
    _index = index;
    if (Ico && !ico.empty())
        Ico->SetSprite(Sprite(std::move(ico)));
    if (RewardCount_Text)
        RewardCount_Text->SetText("+" + std::to_string(count));
    ReInit();
}

void Map_UI_Cinema_Panel::ReInit() {
    const Progress::Cinema& line = Progress::cinema();
    const int taken = line.CollectedPanelsCount;
    const bool vip = Progress::game().VIP_Active;
    if (TakeReward_Btn)
        TakeReward_Btn->node().SetActive(!vip);
    if (TakeReward_VIP_Btn)
        TakeReward_VIP_Btn->node().SetActive(vip);
    // The old countdown stops first, or a second refresh would leave two routines writing the same
    // label.
    StopRoutine(_countdown);
    if (TimeToUnloked)
        TimeToUnloked->SetText(""); // only a panel that waits counts down
    if (_index > taken)
        return; // still locked
    StateAnimator->SetBool(tutorial_anim::kIsLocked, false);
    if (_index < taken) {
        StateAnimator->SetBool(tutorial_anim::kIsActive, true);
        StateAnimator->SetBool(tutorial_anim::kIsCollected, true);
        // With 3 taken, panels 0 and 1 are full, and panel 2, the latest, is only collected.
        StateAnimator->SetBool(tutorial_anim::kIsCollectedFull, _index < taken - 1);
        return;
    }
    if (line.IsPaneTimeEnd()) {
        StateAnimator->SetBool(tutorial_anim::kIsActive, true);
        return;
    }
    const int minutes = CinemaConfig::instance().Panels.at(_index).MinutesToUnlock;
    // The wait runs from the last take, not from now, so opening the cinema again does not restart
    // it.
    _countdown = StartRoutine(CountDown(line.LastPanel_Time.AddMinutes(minutes)));
}

Routine Map_UI_Cinema_Panel::CountDown(DateTime target) {
    // The clock is read anew on each pass, so a late wake-up adds no drift.
    while (Game::timeNow() < target) {
        if (TimeToUnloked)
            TimeToUnloked->SetText(CountdownText(target - Game::timeNow(), CountdownUnits::Two));
        co_await Seconds(1);
    }
    ReInit();
}

bool Map_UI_Cinema_Panel::CanTake() const {
    const Progress::Cinema& line = Progress::cinema();
    return _index == line.CollectedPanelsCount && line.IsPaneTimeEnd();
}

void Map_UI_Cinema_Panel::Take_Press() {
    if (CanTake() && OnReward)
        OnReward();
}

} // namespace gm
