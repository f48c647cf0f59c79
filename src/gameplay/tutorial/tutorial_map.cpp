#include "gameplay/tutorial/tutorial_map.h"

#include "engine/core/log.h"
#include "engine/math/saturating.h"
#include "engine/ui/controls/button.h"
#include "gameplay/config/gadgets_config.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/config/wired_items.h"
#include "gameplay/game/game.h"
#include "gameplay/map/briefing/map_ui_brieffing.h"
#include "gameplay/map/input/map_camera_rotator.h"
#include "gameplay/map/input/map_click_manager.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/map/map_ui.h"
#include "gameplay/map/panels/map_ui_contet_unlocked.h"
#include "gameplay/map/panels/map_ui_markers_controller.h"
#include "gameplay/map/planet/map_planet.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_equipment.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/save/purse.h"
#include "gameplay/services/analytics_manager.h"
#include "gameplay/shop/ui_daily_bonus.h"
#include "gameplay/tutorial/map_cinema_marker.h"
#include "gameplay/tutorial/tutorial_step.h"

namespace gm {
namespace {

constexpr int kFirstPack = 1, kFirstLevel = 1;
constexpr int kRubiesForTheTutorial = 100;
constexpr float kDailyBonusCloseSeconds = 1;

using namespace tutorial;

void RaiseRubies() {
    int& rubies = Progress::game().Currency;
    rubies = std::max(rubies, kRubiesForTheTutorial);
}

// The step buys the gadget with the player. One who bought it on their own before the tutorial came to it gets back
// what it cost, or the tutorial's purchase would be a second one.
void TakeBackTutorialGadget() {
    Progress::AbstractGadget* gadget = Progress::gadgets().GetGadget(kGadget);
    if (!gadget)
        return;
    const Gadgets_Config::Gadget* item = Gadgets_Config::Instance().GetGadgetByID(kGadget);
    const Prices* price = item ? item->GetUpgradeByLevel(0) : nullptr;
    if (gadget->Buyed && price)
        Refund(Progress::game(), *price);
    gadget->Buyed = false;
    gadget->ContetUnlocked_Showed = false;
}

// Every map start at these steps makes them again, so that a relaunch can resume there.
void SetUp(int step) {
    Progress::Game& game = Progress::game();
    if (step == kCheckGarage) {
        Progress::cars().GetCarInfo(wired::kStarterCar)->ActiveLevel_Upgrade = 0;
        RaiseRubies();
    } else if (step == kDailyBonus) {
        if (!game.DailyBonusArrs_Indexes.empty())
            game.DailyBonusArrs_Indexes.begin()->LastIndexCollectedBonus = -1;
        game.DaysCollected_DailyBonus = 0;
        // The first day must be there to take again after a relaunch, however lately it was taken.
        game.TimeLastCollected_DailyBonus = {};
        game.GiftBoxes.StoredValue().clear(); // no timer starts for an empty queue
        game.LevelTimePickLockingGiftBox = -1;
    } else if (step == kNewGadget) {
        TakeBackTutorialGadget();
        auto& slots = Progress::cars().GetCarInfo(wired::kStarterCar)->GetGadgets();
        if (!slots.empty())
            slots.begin()->Gadget_ID = 0;
        RaiseRubies();
    }
}

// The gift's set-up forgets the first day's take, so one there now was made since.
bool IsTutorialGiftTaken() {
    Progress::Game& game = Progress::game();
    const auto* firstDay = game.GetProgressDailyBonusArrByDayNumber(1);
    return game.DaysCollected_DailyBonus > 0 && firstDay && firstDay->LastIndexCollectedBonus >= 0;
}

// Where a tap on the level lands, for the hint to point at.
Ref<Node> LevelBadge(const Map_Controller& map, Vec2 level) {
    const Ref<Map_Planet> planet = map.GetCurrentPlanet();
    const Ref<Map_Level_Item> item = planet ? planet->GetLevel_ItemByPackAndLevel(int(level.x), int(level.y)) : nullptr;
    return item ? item->node().FindChild(Map_ClickManager::kLevelTag) : nullptr;
}

bool IsAfterFirstLevelStage(int stage) {
    const Progress::Levels& levels = Progress::levels();
    const auto* first = Progress::levels().GetLevel(kFirstPack, kFirstLevel);
    return levels.LastLoad_Pack == 1 && levels.LastLoad_Level == 1 && first && first->StageCurrent == stage;
}

// "On to the next stage" is only true once the first stage is won: a player who lost it is asked to tap the level.
int FirstLevelStage() {
    const auto* first = Progress::levels().GetLevel(kFirstPack, kFirstLevel);
    return first ? first->StageCurrent : -1;
}

// The step of the new gadget is met twice: first with the second stage still to play, when the briefing just opened
// for it waits for its PLAY, and again once the stage is won, when the gadget is announced.
bool IsWaitingForSecondStage(const Tutorial_Map::State& state) {
    return state.StateID == kNewGadget && FirstLevelStage() == 1;
}

TutorialState HintOf(const Tutorial_Map::State& state) {
    TutorialState shown = state;
    if (state.StateID == kSecondStage && FirstLevelStage() == 0)
        shown.PanelName = "Tutorial/Map_Level";
    if (IsWaitingForSecondStage(state))
        shown.PanelName = "Tutorial/Map_Play";
    return shown;
}

void LogStep(const std::string& label) {
    if (!label.empty() && !Progress::game().isSkippedTutorial)
        AnalyticsManager::LogEvent(EventCategoty::tutorial_flow, EventAction::tutorial_flow, label);
}

} // namespace

std::string Tutorial_Map::LabelOf(int step) {
    switch (step) {
    case kCheckGarage: return "12_map_check_garage";
    case kFirstStage: return "16_level1_stage1_btn";
    case kStartFirstStage: return "17_level1_stage1_start";
    case kDailyBonus: return IsAfterFirstLevelStage(1) ? "23_map_loaded" : "";
    case kTakeDailyBonus: return "24_btn_dailybonus";
    case kCloseDailyBonus: return "25_btn_dailybonus_take";
    case kOpenTheGifts: return "26_btn_garage";
    case kSecondStage: return "30_level1_stage2_btn";
    case kNewGadget:
        if (IsAfterFirstLevelStage(1))
            return "31_level1_stage2_start";
        return IsAfterFirstLevelStage(2) ? "37_map_loaded" : "";
    case kTuning: return "38_btn_garage";
    default: return "";
    }
}

int Tutorial_Map::SyncStep() {
    int& saved = Progress::game().Tutorial_StateID;
    int& copy = Game::Instance().Tutorial_StateID;
    if (saved < copy)
        saved = copy;
    else if (copy == -1)
        copy = saved = StepAfterRelaunch(saved);
    SetUp(saved);
    return saved;
}

// A player who quit just after taking the tutorial's gift, or opening it, must not be sent to take or open it again.
// The gift's set-up forgets the take, so a start at its step after the take would offer it again: the player goes on
// to open it in the garage instead, and once it is open, past it.
int Tutorial_Map::StepAfterRelaunch(int saved) {
    const GameConstants& constants = GameConstants::instance();
    if (saved == kDailyBonus && IsTutorialGiftTaken())
        saved = kCloseDailyBonus;
    const bool isBeforeTheGift = saved <= constants.TutorialStateGetGiftBox || saved == kCloseDailyBonus;
    if (isBeforeTheGift && Progress::game().CountUnboxedGiftBoxes >= 1)
        saved = constants.TutorialStateAfterOpenGiftBox;
    return saved;
}

void Tutorial_Map::OnEnable() {
    _currentStateID = SyncStep();
    SetState();
}

void Tutorial_Map::SetState() {
    LogStep(LabelOf(_currentStateID));
    const State* state = FindStep(States, _currentStateID);
    if (!state)
        return;
    if (Cinema_Marker) {
        Cinema_Marker->SetTutorial();
        Cinema_Marker->SetEnabled(false);
    }
    _stateCurrent = state;
    ShowHint(HintOf(*state));
    ListenTo(*state);
    const Ref<Map_Controller> map = Map_Controller::Instance();
    if (state->LevelToNext.x != -1 && map && map->ClickManager) {
        map->ClickManager->SetListenerByTutorial(Bind(this, &Tutorial_Map::OnLevelPress));
        FocusHintOn(LevelBadge(*map, state->LevelToNext));
    }
    if (IsWaitingForSecondStage(*state) && map && map->UI && map->UI->Brieffing)
        FocusHintOn(map->UI->Brieffing->PlayLevel_But->node());
    if (state->NewContent_NextStage && map && map->UI && map->UI->ContetUnlocked)
        map->UI->ContetUnlocked->SetTutorialEnd(Bind(this, &Tutorial_Map::OnContemtUnlokedEnd));
    if (map)
        map->SetEnabledCarOnLevels(state->MapOnLevels_Enabled);
    StartRoutine(SetUpAfterTwoFrames(state));
}

Routine Tutorial_Map::SetUpAfterTwoFrames(const State* state) {
    co_await NextFrame();
    co_await NextFrame();
    if (const Ref<Map_Controller> map = Map_Controller::Instance()) {
        if (map->ClickManager) {
            map->ClickManager->SetTutorial();
            map->ClickManager->SetEnabled(state->ClickOnLevels_Enabled);
        }
        if (const Ref<Map_Planet> planet = map->GetCurrentPlanet(); planet && planet->mapCameraRotator)
            planet->mapCameraRotator->SetCanRotateWithTouch(state->RotateMap_Enabled);
    }
    if (const Ref<Map_Controller> map = Map_Controller::Instance(); map && map->markersController)
        map->markersController->OffAll();
    SwitchObjects(*state);
    if (_currentStateID == kCloseDailyBonus) {
        co_await Seconds(kDailyBonusCloseSeconds);
        // Closed as the bar closes it, so that its button looks released and opens the window again at one press.
        const Ref<Map_Controller> map = Map_Controller::Instance();
        if (map && map->UI)
            map->UI->CloseCategory();
    }
}

void Tutorial_Map::Next() {
    _currentStateID = ++Game::Instance().Tutorial_StateID;
    SetState();
}

void Tutorial_Map::OnClick_Button() {
    ForgetButton();
    // The first day is taken whatever the window's state: after a relaunch here it may not be open yet.
    if (_currentStateID == kTakeDailyBonus) {
        const Ref<Map_Controller> map = Map_Controller::Instance();
        if (map && map->UI && map->UI->DailyBonus)
            map->UI->DailyBonus->GetDailyBonus();
    }
    Next();
}

// Other taps are the map's as usual.
void Tutorial_Map::OnLevelPress(int pack, int level) {
    if (_stateCurrent && _stateCurrent->LevelToNext == Vec2{float(pack), float(level)})
        Next();
}

void Tutorial_Map::OnContemtUnlokedEnd() {
    Next();
}

} // namespace gm
