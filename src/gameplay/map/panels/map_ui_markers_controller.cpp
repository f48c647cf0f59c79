#include "gameplay/map/panels/map_ui_markers_controller.h"

#include <ranges>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/picture.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/config/gift_boxes_config.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/map/planet/map_planet.h"
#include "gameplay/map/set_shown.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_weekly_mission.h"
#include "gameplay/shop/daily_bonus/daily_bonus_rules.h"
#include "gameplay/shop/weekly_missions/weekly_reward_line.h"
#include "gameplay/tutorial/map_cinema_marker.h"
#include "gameplay/tutorial/tutorial_step.h"

namespace gm {
namespace {

// The tutorial keeps the marks as the scene has them, unless the player skipped it.
bool IsHeldByTutorial() {
    const Progress::Game& game = Progress::game();
    return !tutorial::IsOver() && !game.isSkippedTutorial;
}

Ref<Map_Cinema_Marker> CinemaOnPlanet() {
    const Ref<Map_Controller> map = Map_Controller::Instance();
    const Ref<Map_Planet> planet = map ? map->GetCurrentPlanet() : nullptr;
    return planet && planet->mapCinemaMarker ? planet->mapCinemaMarker->Get<Map_Cinema_Marker>() : nullptr;
}

} // namespace

void Map_UI_MarkersController::ReInit() {
    if (IsHeldByTutorial())
        return;
    OffAll();
    ReInitMarker_CinemaInLocation();
    ReInitMarker_RocketInLocation();
    ReInitMarker_DailyBonus();
    ReInitMarker_WeeklyMissions();
    ReInitMarker_Garage();
}

void Map_UI_MarkersController::OffAll() {
    for (const Ref<Node>& marker :
         {markerBtnLocationGO, markerBtnDailyBonusGO, markerBtnWeeklyMissionGO, markerBtnGarageGO})
        SetShown(marker, false);
}

void Map_UI_MarkersController::ReInitMarker_CinemaInLocation() {
    const Ref<Map_Cinema_Marker> cinema = CinemaOnPlanet();
    SetMarkerStateCinemaInLocation(cinema && cinema->IsHaveMarker());
}

void Map_UI_MarkersController::SetMarkerStateCinemaInLocation(bool state) {
    SetShown(markerCinemaGO, state);
    SetShown(markerBtnLocationGO, state);
}

// Only lights: the cinema's answer may already have lit the places button.
void Map_UI_MarkersController::ReInitMarker_RocketInLocation() {
    if (!Progress::game().IsNotInstalletPresent())
        return;
    SetShown(markerRocketGO, true);
    SetShown(markerBtnLocationGO, true);
}

void Map_UI_MarkersController::ReInitMarker_DailyBonus() {
    SetShown(markerBtnDailyBonusGO, DailyBonusRules::IsCurrentDayCanGet() || DailyBonusRules::IsMissedReward());
}

void Map_UI_MarkersController::ReInitMarker_WeeklyMissions() {
    const auto& missions = Progress::weeklyMission().Missions;
    const bool missionDone = std::ranges::any_of(missions, [](const Progress::WeeklyMission::Mission& mission) {
        return mission.Compleate && !mission.RewardTaken;
    });
    SetShown(markerBtnWeeklyMissionGO, missionDone || WeeklyRewardLine::IsExistReward());
}

// While a gift box can be opened the garage button shows that box instead of its own mark.
void Map_UI_MarkersController::ReInitMarker_Garage() {
    _isHaveMarkerGiftBox = IsCanUnlockGiftBoxByKey();
    // Every rule is asked, though one would do: each may light its own items.
    const bool answers[] = {
        CheckIsCanBuy_GadgetOrUpgrade(), CheckIsCanBuy_DroneOrUpgrade(), CheckIsCanBuy_TurretOrUpgrade(),
        CheckIsCanBuy_RamOrUpgrade(),    CheckIsCanBuy_Bomb(),           CheckIsCanUpgradeCurrentSelectCar()};
    const bool canDo = std::ranges::any_of(answers, [](bool answer) { return answer; });
    SetShown(markerBtnGarageGO, canDo && !_isHaveMarkerGiftBox);
    ReInitMarkerGiftBox();
}

void Map_UI_MarkersController::ReInitMarkerGiftBox() {
    const bool can = IsCanUnlockGiftBoxByKey();
    SetShown(markerGiftBoxGO, can);
    if (!can || !imgGiftBox)
        return;
    if (const GiftBoxesConfig::GiftBox* box =
            GiftBoxesConfig::instance().GetGiftBoxByType(Progress::game().GiftBoxes[0]))
        imgGiftBox->SetSprite(box->Ico);
}

// Keys and a running pick-lock move the gift box's mark without any event, so it is looked at every second.
void Map_UI_MarkersController::OnFrame() {
    _currentTimeToReInitMarkerGiftBox += Time::Delta();
    if (_currentTimeToReInitMarkerGiftBox <= timeToReInitMarkerGiftBox)
        return;
    _currentTimeToReInitMarkerGiftBox = 0;
    ReInitMarkerGiftBox();
}

} // namespace gm
