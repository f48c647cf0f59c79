/*
 * Introduces a mission with a card, then hands over to its plate on the play panel. Init makes the
 * mission active and fills the card; ShowNextMission also starts Remind, which shows the card,
 * brings up the plate's empty frame, takes the card away and only then fills the plate. Once
 * TutorialOff has been called, the card stays away and this handover does not run.
 */
#include "gameplay/hud/hud_mission_reminder.h"

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "gameplay/config/missions_config.h"
#include "gameplay/hud/hud_anim.h"
#include "gameplay/hud/hud_controller.h"
#include "gameplay/hud/hud_mission_item.h"
#include "gameplay/hud/hud_missions.h"
#include "gameplay/level/level_controller.h"

namespace gm {
namespace {

Missions_Level::Mission* MissionOf(Missions_Level::Type type) {
    return Level_Controller::Instance()->Missions->GetMission(type);
}

} // namespace

void HUD_MissionReminder::Init(Missions_Level::Type type) {
    Missions_Level::Mission* mission = MissionOf(type);
    if (!mission)
        return Log::Error("The stage has no mission {} to introduce", EnumName(type));
    mission->IsActive = true;
    if (_tutorialOff)
        return node().SetActive(false);

    const bool isBoxHunt = type == Missions_Level::Type::FindBox_onLevel;
    Ico->SetSprite(MissionsConfig::instance().GetIco(type));
    DescriptionBox_Text->node().SetActive(isBoxHunt);
    for (const Ref<Label>& text : {Description_Text, Current_Text, Target_Text})
        text->node().SetActive(!isBoxHunt);
    (isBoxHunt ? DescriptionBox_Text : Description_Text)
        ->SetKey(MissionsConfig::instance().GetDescriptionOnLevel(type));
    Current_Text->SetText(ToText(mission->Counter));
    Target_Text->SetText("/" + ToText(mission->TargetCount));
}

void HUD_MissionReminder::ShowNextMission(Missions_Level::Type type) {
    if (!node().IsActive())
        return;
    Init(type);
    // Init switches the node off when the tutorial is off, and then there is nothing to show.
    if (node().IsActive())
        StartRoutine(Remind(type));
}

void HUD_MissionReminder::TutorialOff() {
    _tutorialOff = true;
    node().SetActive(false);
}

Routine HUD_MissionReminder::Remind(Missions_Level::Type type) {
    const Ref<HUD_Missions> plates = Level_Controller::PlayPanel()->Missions;
    const Ref<HUD_Mission_Item> plate = plates->GetHUD_MissionByType(type);
    if (!plate)
        co_return;
    ShowAnimator->SetBool(hud_anim::kIsOn, true);
    co_await Seconds(1);

    if (type == Missions_Level::Type::EmemyKilled)
        plates->ShowedMission_OnStopAllGNR(true);
    plate->ShowEmptyPanel();
    co_await Seconds(1);

    ShowAnimator->SetBool(hud_anim::kIsOn, false);
    // Gives the card time to leave before the plate shows its contents, 2.3 seconds after the
    // start.
    co_await Seconds(0.3f);

    plate->ShowInfoInPanel();
    plate->SetCompleateFalse();
    // The mission has been active since Init, so its counter may have risen while the card was up;
    // SetCompleateFalse has just shown 0, and this brings the plate up to date.
    plate->CounterCheng(MissionOf(type)->Counter);
}

} // namespace gm
