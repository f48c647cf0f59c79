/*
 * Times the run-up to play in a single routine. The mission reminder is set up after 0.2 seconds
 * and the panel opens at 0.5; the first mission's plate is emptied at 1.5 and filled again at 4.5,
 * when the start callback runs and the panel closes.
 */
#include "gameplay/hud/hud_start_counter.h"

#include "gameplay/hud/hud_controller.h"
#include "gameplay/hud/hud_mission_item.h"
#include "gameplay/hud/hud_mission_reminder.h"
#include "gameplay/hud/hud_missions.h"
#include "gameplay/level/level_controller.h"

namespace gm {

void HUD_StartCounter::OnCreate() {
    Panel->SetActive(false);
}

void HUD_StartCounter::Show(Action<> startLevel) {
    OnStartLevel = std::move(startLevel);
    if (!_Timer_Cor)
        _Timer_Cor = StartRoutine(CountDown());
}

Routine HUD_StartCounter::CountDown() {
    co_await Seconds(0.2f);
    // The stage as it is played, so that a box hunt's mission is the one activated.
    MissionReminder->Init(Level_Controller::Instance()->StageInfo().GetMission(0).MissionType);
    co_await Seconds(0.3f);
    Panel->SetActive(true);

    co_await Seconds(1);
    // Fetched only now, so the plates must have been set up by 1.5 seconds into the countdown.
    const Ref<HUD_Mission_Item> plate = Level_Controller::PlayPanel()->Missions->Missions.at(0);
    plate->ShowEmptyPanel();
    co_await Seconds(3);
    plate->ShowInfoInPanel();

    // Read at the end of the countdown, so the callback of the latest Show is the one that runs.
    if (OnStartLevel)
        OnStartLevel();
    Panel->SetActive(false);
}

} // namespace gm
