/*
 * Keeps a plate for each mission of the stage and runs the timed race to the finish. Init makes
 * enough plates and ties each mission's counter to its own, so later counts reach the plate
 * without passing through here. The race is a routine that shows the clock, sets
 * MissionCompletedGoFinish for its duration, and at the end calls back and turns the arrow from
 * the finish to the button.
 */
#include "gameplay/hud/hud_missions.h"

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "gameplay/game/arena.h"
#include "gameplay/hud/hud_anim.h"
#include "gameplay/hud/hud_mission_item.h"
#include "gameplay/level/arrow_to_target.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/level_finish_after_mission.h"
#include "gameplay/level/objects/finish_button.h"
#include "gameplay/level/objects/finish_system.h"

namespace gm {
namespace {

constexpr int kWarningSeconds = 5; // the race's last seconds, each of which is called out

std::string ClockText(float seconds) {
    const int whole = ToInt(seconds);
    // 75 seconds give 01:15, and 3725 give 01:02:05.
    const std::string withinHour = fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
    return whole < 3600 ? withinHour : fmt::format("{:02}:{}", whole / 3600, withinHour);
}

void PointArrowAt(const Ref<Component>& target, bool isWanted) {
    // A target that is unwanted, missing or outside a level clears the arrow instead of leaving it
    // on the last one.
    const bool isShown = isWanted && target && arena::InLevel();
    if (const Ref<ArrowToTarget> arrow = ArrowToTarget::Instance())
        arrow->SetArrowTarget(isShown ? Ref<Node>(target->node()) : nullptr);
}

} // namespace

void HUD_Missions::Init(std::vector<Missions_Level::Mission>& missions) {
    // The first plate is the pattern for the others, so the list must hold at least one.
    Node& first = Missions.at(0)->node();
    first.SetActive(false);
    TextTimerForMissionButtonToFinish->node().SetActive(false);
    while (Missions.size() < missions.size())
        Missions.push_back(Clone(first, first.Parent()).Get<HUD_Mission_Item>());

    for (size_t index = 0; index < missions.size(); ++index) {
        HUD_Mission_Item& plate = *Missions[index];
        missions[index].OnChengCounter = Bind(&plate, &HUD_Mission_Item::CounterCheng);
        plate.Init(missions[index].MissionType, missions[index].TargetCount);
    }
}

void HUD_Missions::Show() {
    panel->SetActive(true);
}

void HUD_Missions::Hide() {
    panel->SetActive(false);
}

Ref<HUD_Mission_Item> HUD_Missions::GetHUD_MissionByType(Missions_Level::Type type) const {
    for (const Ref<HUD_Mission_Item>& plate : Missions) {
        if (plate->MissionType == type)
            return plate;
    }
    return nullptr;
}

void HUD_Missions::ShowedMission_OnStopAllGNR(bool show) {
    for (const Ref<HUD_Mission_Item>& plate : Missions) {
        if (plate->MissionType != Missions_Level::Type::EmemyKilled)
            continue;
        // This also sets the shown count back to 0, whether the plates are being shown or hidden.
        plate->SetCompleateFalse();
        plate->node().SetActive(show);
    }
}

void HUD_Missions::StartCorutineTimerForMissionButtonToFinish(Action<> onTimeIsUP) {
    // Two countdowns would write to the same label. One stopped here does not call its onTimeIsUP.
    StopRoutine(_corutineTimerForMissionButtonToFinish);
    _corutineTimerForMissionButtonToFinish = StartRoutine(RaceToFinish(std::move(onTimeIsUP)));
}

Routine HUD_Missions::RaceToFinish(Action<> onTimeIsUP) {
    const Ref<Level_Controller> level = Level_Controller::Instance();
    const LevelsConfig::Mission mission = level->StageInfo().GetMission(0);
    level->Missions->MissionCompletedGoFinish = true;
    TextTimerForMissionButtonToFinish->node().SetActive(true);
    if (level->FinishSystem)
        PointArrowAt(level->FinishSystem->levelFinishAfterMission, mission.NeedArrowForMissionButtonToFinish);

    int shown = -1;
    // A time of 0 or less skips the loop and ends the race at once.
    for (float left = mission.TimerForMissionButtonToFinish; left > 0; left -= Time::Delta()) {
        TextTimerForMissionButtonToFinish->SetText(ClockText(left));
        // The exchange comes first, so shown follows every frame: going from 5 to 4 fires the
        // trigger once, and it stays quiet until 3.
        if (const int whole = ToInt(left);
            whole != std::exchange(shown, whole) && whole < kWarningSeconds && TimerAnimator)
            TimerAnimator->SetTrigger(hud_anim::kIsWarn);
        co_await NextFrame();
    }

    TextTimerForMissionButtonToFinish->node().SetActive(false);
    // Lowered before the callback, which thus finds the race already over.
    level->Missions->MissionCompletedGoFinish = false;
    if (onTimeIsUP)
        onTimeIsUP();
    PointArrowAt(FindComponent<ButtonForMissionGoToFinishAfterButton>(), mission.NeedArrowForMissionButtonToButton);
}

} // namespace gm
