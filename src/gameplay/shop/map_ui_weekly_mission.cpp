/*
 * Runs the weekly missions window: it fills the rows and the reward line from the save and acts on
 * their presses. Show and OnEnable both lead to Fill a frame later, which gives the rows their
 * callbacks and lets CheckLastRewardTaken choose between the reward line and the countdown.
 * Presses come back as a mission index, a step index or a mission type. The missions and the
 * week's start live in Progress::weeklyMission(), so the window can be redrawn from there after a
 * reward has had the screen.
 */
#include "gameplay/shop/map_ui_weekly_mission.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/config/gift_boxes_config.h"
#include "gameplay/game/countdown_text.h"
#include "gameplay/game/game.h"
#include "gameplay/garage/gadgets_get_infos.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/map/map_ui.h"
#include "gameplay/map/panels/map_ui_categories.h"
#include "gameplay/map/planet/map_planet.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_weekly_mission.h"
#include "gameplay/services/analytics_manager.h"
#include "gameplay/shop/reward_unboxing_controller.h"
#include "gameplay/shop/shop_anim.h"
#include "gameplay/shop/ui_top_pane.h"
#include "gameplay/shop/weekly_missions/weekly_mission_row.h"
#include "gameplay/shop/weekly_missions/weekly_reward_line.h"
#include "gameplay/shop/weekly_missions/weekly_top_rewards.h"

namespace gm {

namespace {

using Kind = WeeklyMissions_Manager::Reward;
using Type = WeeklyMissions_Manager::Type;
using Categories = Map_CateroriesEnum::Types;

// The window belongs to the map, and so does the pane over it.
void ShowTopPane() {
    if (!Map_Controller::Instance())
        return;
    if (const Ref<UI_TopPane> pane = UI_TopPane::Instance())
        pane->Show(false, false);
}

void ShowCategoryBar(bool shown) {
    const Ref<Map_UI> ui = Map_Controller::Part(&Map_Controller::UI);
    if (!ui || !ui->Categories)
        return;
    if (shown)
        ui->Categories->Show();
    else
        ui->Categories->Hide();
}

void RefreshMarkers() {
    if (const Ref<Map_Controller> map = Map_Controller::Instance())
        map->RefreshMarkers();
}

// The page and the car are left on Game before the category press, which carries neither of them.
// The default of -1 also overwrites a car chosen by an earlier call, so opening the boxes page
// does not bring that car along.
void OpenGarageOn(Game::OpenAfterLoadGarage page, int car = -1) {
    Game::Instance().openAfterLoadScene_Garage = page;
    Game::Instance().selectCarAfterLoadGarage = car;
    if (const Ref<Map_UI> ui = Map_Controller::Part(&Map_Controller::UI); ui && ui->Categories)
        ui->Categories->CategoryPress(Categories::garage);
}

} // namespace

void Map_UI_WeeklyMission::Show() {
    _isShowed = true;
    if (ShowAnimator)
        ShowAnimator->SetBool(shop_anim::kIsOn, true);
    // The week is checked here at once, which is why the fill is asked for without a second check.
    WeeklyMissions_Manager::Instance().CheckTime();
    FillNextFrame(false);
    Game::currentState = Game::GameState::WeeklyMissions;
    ShowTopPane();
}

// A window woken with the map may find the week over, or a reload done, while the game was away. It looks a frame
// later, once the game's clock is set: a look at start-up would draw the missions of a week dated in the year 1.
void Map_UI_WeeklyMission::OnEnable() {
    FillNextFrame(true);
}

// The rows are filled a frame after the window is asked for, once the scene has set them up.
void Map_UI_WeeklyMission::FillNextFrame(bool checkWeek) {
    // Dropping the pending fill leaves one fill when OnEnable and Show fall in the same frame. If
    // Show comes second, the pass it drops was the one with the week check, but Show has just made
    // that check itself.
    StopRoutine(_fillCor);
    _fillCor = StartRoutine(FillAfterAFrame(checkWeek));
}

Routine Map_UI_WeeklyMission::FillAfterAFrame(bool checkWeek) {
    co_await NextFrame();
    // The check must come before Fill, as a new week changes what the rows and the reward line
    // have to show.
    if (checkWeek)
        WeeklyMissions_Manager::Instance().CheckTime();
    Fill();
}

// Timers and the reward line stop in both cases. Without `cheng` the game state and the top pane
// stay as they are, which suits a reward that only borrows the screen and gives it back through
// OnCloseReward.
void Map_UI_WeeklyMission::Hide(bool cheng) {
    _isShowed = false;
    StopRoutine(_weekEndCor);
    if (ShowAnimator)
        ShowAnimator->SetBool(shop_anim::kIsOn, false);
    if (WeeklyMission_TopRewards)
        WeeklyMission_TopRewards->Hide();
    for (const Ref<Map_UI_WeeklyMission_Mission>& row : Missions)
        if (row)
            row->StopTimers();
    if (!cheng)
        return;
    Game::currentState = Game::GameState::Map;
    ShowTopPane();
}

void Map_UI_WeeklyMission::HideForShade() {
    if (const Ref<Map_UI> ui = Map_Controller::Part(&Map_Controller::UI))
        ui->CloseCategory();
}

// Counterpart of the hiding in CheckReward_WeekProgress: Show fills the window anew from the save,
// and the category bar returns with it.
void Map_UI_WeeklyMission::OnCloseReward() {
    Show();
    ShowCategoryBar(true);
}

void Map_UI_WeeklyMission::Fill() {
    const Ref<Map_UI_WeeklyMission> self(this);
    for (int i = 0; i < int(Missions.size()); ++i) {
        const Ref<Map_UI_WeeklyMission_Mission>& row = Missions[std::size_t(i)];
        if (!row)
            continue;
        row->Init(
            i, [self](int index) { self->Mission_RewardTake(index); }, [self](Type type) { self->GoTo_Press(type); },
            [self](int index) { self->Mission_Skip(index); });
    }
    // Comes after the rows because it settles the upper part of the window, and it is called again
    // on each fill, so it has to cope with a countdown that is already running.
    CheckLastRewardTaken();
    RefreshMarkers();
}

void Map_UI_WeeklyMission::CheckLastRewardTaken() {
    const bool weekEndTaken = Progress::weeklyMission().WeekEnd_RewardGated;
    if (NextMissionIn_Obj)
        NextMissionIn_Obj->SetActive(weekEndTaken);
    if (WeeklyMission_TopRewards)
        WeeklyMission_TopRewards->node().SetActive(!weekEndTaken);
    // The old countdown is stopped before a new one may start; otherwise each refill would leave
    // one more loop writing to the same label.
    StopRoutine(_weekEndCor);
    if (!weekEndTaken && WeeklyMission_TopRewards) {
        const Ref<Map_UI_WeeklyMission> self(this);
        WeeklyMission_TopRewards->Init([self](int index) { self->CheckReward_WeekProgress(index); }, self);
    } else if (weekEndTaken && node().IsActive()) {
        _weekEndCor = StartRoutine(WeekEndCountdown());
    }
}

Routine Map_UI_WeeklyMission::WeekEndCountdown() {
    while (true) {
        // The time left is worked out afresh from the game's clock on each pass, so late ticks do
        // not add up. With a week begun on Monday at 00:00 and the clock at Saturday 18:00, 7 days
        // less 5 days 18 hours leaves 1 day 6 hours. The loop has no end of its own: Hide or the
        // next CheckLastRewardTaken stops it.
        const TimeSpan left = Progress::weeklyMission().TimeStart_Week.AddDays(7) - Game::timeNow();
        if (NextMissionIn_Timer)
            NextMissionIn_Timer->SetText(CountdownText(left, CountdownUnits::DaysHoursMinutes));
        co_await Seconds(1);
    }
}

void Map_UI_WeeklyMission::Mission_RewardTake(int index) {
    // A second press finds the points taken already.
    if (!WeeklyMissions_Manager::Instance().TakeMission(index))
        return;
    // Taking a mission's points takes no step of the line, so -1 stands where
    // CheckReward_WeekProgress passes the step's index.
    if (WeeklyMission_TopRewards)
        WeeklyMission_TopRewards->ReInitInfo(-1);
    RefreshMarkers();
    AnalyticsManager::LogEvent(EventCategoty::weekly_missions, EventAction::weekly_missions, "take");
}

void Map_UI_WeeklyMission::Mission_Skip(int index) {
    auto& missions = Progress::weeklyMission().Missions;
    // The index is checked against the save's missions here and against the window's rows further
    // down, since the two lists may differ in length. With four missions and three rows, index 3
    // is replaced in the save and no row is redrawn.
    if (index < 0 || index >= missions.Count())
        return;
    WeeklyMissions_Manager::Instance().ReplaceMissions(missions[std::size_t(index)].Complexity, index, false);
    if (index < int(Missions.size()) && Missions[std::size_t(index)])
        Missions[std::size_t(index)]->ReInit(false);
    RefreshMarkers();
}

void Map_UI_WeeklyMission::CheckReward_WeekProgress(int index) {
    const Ref<Map_UI_WeeklyMission> self(this);
    // The callback runs later than this call, when the presenter closes, so it tests the window's
    // Ref before using it.
    const auto onClose = [self] {
        if (self)
            self->OnCloseReward();
    };
    // A step that is refused ends here, before the line, the markers or the screen change.
    if (!WeeklyRewardLine::TakeStep(index, {.OnCloseFromColled = onClose}))
        return;
    if (WeeklyMission_TopRewards)
        WeeklyMission_TopRewards->ReInitInfo(index);
    // What the step gives is shown on the stage, which has the screen. A box goes to the garage's queue under its
    // pop-up and the window stays as it is: after the week-end's box too the line stays up, ticked, until the window
    // is opened again and the next week begins, rather than count down to a week that begins at that opening.
    if (RewardUnboxingController::IsPresenting()) {
        Hide(false);
        ShowCategoryBar(false);
    }
    RefreshMarkers();
}

// Boxes and upgrades lead to the garage and are dealt with first. Of the other types, those
// without a destination do nothing, and the rest close the window and press the level selected on
// the current planet.
void Map_UI_WeeklyMission::GoTo_Press(Type type) {
    Log::Info("GoTo_Press {}", EnumName(type));
    if (type == Type::BoxesOpen)
        return OpenGarageOn(Game::OpenAfterLoadGarage::GiftBoxes);
    if (type == Type::Upgrades)
        return OpenGarageOn(Game::OpenAfterLoadGarage::Cars, Progress::game().CurrentCarId); // the car to upgrade
    if (!Map_UI_WeeklyMission_Mission::HasGoTo(type))
        return;
    const Ref<Map_Controller> map = Map_Controller::Instance();
    if (!map || !map->UI)
        return;
    map->UI->CloseCategory();
    // The window is down and the state is back to Map before the level is pressed, so the briefing
    // does not open over a window that still counts as shown.
    Hide(true);
    const Ref<Map_Planet> planet = map->GetCurrentPlanet();
    if (!planet)
        return;
    planet->RotateToCurrentSelectedPackAndLevel();
    const auto selected = planet->GetSelectedPackAndLevel();
    map->OnLevelPress(selected.Pack, selected.Level);
}

std::string Map_UI_WeeklyMission::GetIco(Kind type, int id) {
    using Gadgets = Gadgets_GetInfos::Types;
    using BoxType = GiftBoxesConfig::GiftBox::GiftBox_Type;
    constexpr struct {
        Kind Reward;
        Gadgets Equipment;
    } kEquipment[] = {{Kind::Gadget, Gadgets::Gadgets},
                      {Kind::Ram, Gadgets::Rams},
                      {Kind::Turret, Gadgets::Turrets},
                      {Kind::Drone, Gadgets::Drones},
                      {Kind::Bomb, Gadgets::Bombs}};
    // Equipment kinds share one lookup and differ only in their category: a Ram with id 2 asks for
    // picture 2 of Rams. Kinds outside the table go on to the boxes and cars below.
    for (const auto& row : kEquipment)
        if (row.Reward == type)
            return Gadgets_GetInfos::Instance().GetIco(row.Equipment, id);
    const bool isCar = type == Kind::Car || type == Kind::UpgradeCar;
    // The id is looked up as a car only for the two car kinds, because for the others it does not
    // number a car. A car or box missing from its configuration falls through to the error at the
    // end, like a kind with no picture.
    const auto* car = isCar ? CarsData::Instance().GetCarData(id) : nullptr;
    if (type == Kind::GoldBox || type == Kind::SilverBox) {
        const auto box = type == Kind::GoldBox ? BoxType::Golden : BoxType::Silver;
        if (const auto* config = GiftBoxesConfig::instance().GetGiftBoxByType(box))
            return config->Ico;
    } else if (type == Kind::Car && car) {
        return car->Ico;
    } else if (type == Kind::UpgradeCar && car) {
        return car->CardUpgIco;
    }
    Log::Error("!!!!! Error. WeeklyMission GetIco type {} | id {}", EnumName(type), id);
    return {};
}

} // namespace gm
