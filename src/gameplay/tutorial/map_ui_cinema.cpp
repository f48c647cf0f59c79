#include "gameplay/tutorial/map_ui_cinema.h"

#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/label.h"
#include "gameplay/cinematics/cinematic_for_cinema.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/config/cinema_config.h"
#include "gameplay/config/icons_resources.h"
#include "gameplay/game/countdown_text.h"
#include "gameplay/game/game.h"
#include "gameplay/map/input/map_click_manager.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/map/map_ui.h"
#include "gameplay/map/panels/map_ui_categories.h"
#include "gameplay/save/progress_cinema.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/services/ads_wrapper.h"
#include "gameplay/services/analytics_manager.h"
#include "gameplay/shop/reward_unboxing_controller.h"
#include "gameplay/shop/ui_daily_bonus.h"
#include "gameplay/shop/ui_top_pane.h"
#include "gameplay/tutorial/cinema/map_ui_cinema_cinematic.h"
#include "gameplay/tutorial/cinema/map_ui_cinema_panel.h"
#include "gameplay/tutorial/tutorial_anim.h"

namespace gm {
namespace {

using Kind = RewardKind;

constexpr float kTabSwitchSeconds = 0.5f;   // presses meanwhile are ignored
constexpr int kPanelsTakenBeforeScroll = 2; // more taken, and the line opens scrolled to the next

void SetCinematicLines(bool shown, Action<> onSkip) {
    const Ref<Map_Controller> map = Map_Controller::Instance();
    if (map && map->UI)
        map->UI->SetCinematicLines(shown, std::move(onSkip));
}

void RefreshMapMarkers() {
    if (const Ref<Map_Controller> map = Map_Controller::Instance())
        map->RefreshMarkers();
}

// The top pane lives on the map; a cinema shown on its own has none to show or hide.
Ref<UI_TopPane> MapTopPane() {
    return Map_Controller::Instance() ? UI_TopPane::Instance() : nullptr;
}

void ShowTopPane() {
    if (const Ref<UI_TopPane> pane = MapTopPane())
        pane->Show(false, false);
}

} // namespace

void Map_UI_Cinema::OnCreate() {
    Progress::Cinema& line = Progress::cinema();
    line.CheckProgress();
    line.CheckUnlockCinematicsByProgress();
    InitCinematics();
    InitCinemaPanelRewards();
}

void Map_UI_Cinema::InitCinematics() {
    _cinematics.clear();
    const Template entry = Templates::Load(cinematicTemplate);
    if (!cinematicsParent || !entry)
        return;
    for (const Ref<Node>& child : cinematicsParent->Children())
        child->DestroyNow();
    using Film = CinemaConfig::CinematicNameType;
    int index = 0;
    for (const Film kind : EnumValues<Film>()) {
        const CinemaConfig::Cinematic* film = CinemaConfig::instance().GetCinematicByType(kind);
        if (kind == Film::none || !film)
            continue;
        Node& made = entry.Instantiate(*cinematicsParent);
        made.SetName(film->sceneName);
        const Ref<Map_UI_Cinema_Cinematic> cinematic = made.Get<Map_UI_Cinema_Cinematic>();
        cinematic->cinema = *this;
        cinematic->Init(index++, *film);
        _cinematics.push_back(cinematic);
    }
}

// The end of the line is pointed at while it is out of view.
void Map_UI_Cinema::OnFrame() {
    if (!_showed || !EndProgressPoint_ScrollBar || !EndProgressPoint_ScrollBar->View)
        return;
    ScrollBar& bar = *EndProgressPoint_ScrollBar;
    if (_lineScrollWanted >= 0 && bar.View->Travel(0) > 0)
        bar.SetValue(std::clamp(std::exchange(_lineScrollWanted, -1.f), 0.f, 1.f));
    if (EndProgressPoint)
        EndProgressPoint->SetActive(bar.Value() <= _endProgresspoint_Num);
}

void Map_UI_Cinema::InitCinemaPanelRewards() {
    const Progress::Cinema& line = Progress::cinema();
    const CinemaConfig& config = CinemaConfig::instance();
    _lineDrawnAt = line.StartTime;
    for (int i = 0; i < std::ssize(Panels) && i < std::ssize(line.RewardsIndex); ++i) {
        const auto& reward = config.Panels.at(i).Rewards.at(line.RewardsIndex[i]);
        Panels[i]->Init(Bind(this, &Map_UI_Cinema::RewardTake), i, reward.RewardCount,
                        GetIco(reward.Type, reward.RewardID));
    }
    AimLineAtNextPanel();
}

// Applied once the line has been laid out, so that the panel to take next is in view.
void Map_UI_Cinema::AimLineAtNextPanel() {
    const int taken = Progress::cinema().CollectedPanelsCount;
    if (taken > kPanelsTakenBeforeScroll)
        _lineScrollWanted = static_cast<float>(taken) / 10 + 0.1f;
}

void Map_UI_Cinema::ReInitCinemaPanelRewards() {
    for (const Ref<Map_UI_Cinema_Panel>& panel : Panels)
        panel->ReInit();
}

// A line redrawn since the panels were set up gets them set up again, or they would show the old rewards.
void Map_UI_Cinema::Show(Tab type) {
    _currentOpenedCategory = Tab::none;
    _showed = true;
    Progress::Cinema& line = Progress::cinema();
    line.CheckProgress();
    if (line.StartTime != _lineDrawnAt) {
        InitCinemaPanelRewards();
    } else {
        ReInitCinemaPanelRewards();
        AimLineAtNextPanel(); // also after a take, which opens the panel again
    }
    if (ShowAnimator)
        ShowAnimator->SetBool(tutorial_anim::kIsOn, true);
    if (switchAnimator)
        switchAnimator->SetBool(tutorial_anim::kIsOn, type == Tab::cinematics);
    if (cinemaCategories)
        cinemaCategories->Show();
    Map_UI_Categories::ShowOnMap(false);
    StopRoutine(_resetCountdown);
    _resetCountdown = StartRoutine(CountDownToReset());
    *Game::currentState = Game::GameState::Cinema;
    ShowTopPane();
    if (cinemaCategories)
        cinemaCategories->Init(Bind(this, &Map_UI_Cinema::CinemaCategories_Press));
    StartRoutine(PressTabSoon(type));
}

// The tabs wake with the panel, so the first press waits for them.
Routine Map_UI_Cinema::PressTabSoon(Tab type) {
    co_await NextFrame();
    co_await NextFrame();
    if (_showed)
        CinemaCategories_Press(type);
}

void Map_UI_Cinema::CinemaCategories_Press(Tab type) {
    if (_tabSwitch.IsRunning() || type == _currentOpenedCategory)
        return;
    _currentOpenedCategory = type;
    if (switchAnimator)
        switchAnimator->SetBool(tutorial_anim::kIsOn, type == Tab::cinematics);
    if (cinemaCategories)
        cinemaCategories->SetButState(type);
    _tabSwitch = StartRoutine(SwitchTab(type));
}

Routine Map_UI_Cinema::SwitchTab(Tab type) {
    co_await NextFrame();
    if (type == Tab::cinema)
        ReInitCinemaPanelRewards();
    else
        ReInitCinematics();
    co_await Seconds(kTabSwitchSeconds);
}

// Once no time is left the line is drawn anew at the next opening.
Routine Map_UI_Cinema::CountDownToReset() {
    const DateTime reset = Progress::cinema().StartTime.AddHours(CinemaConfig::instance().HoursToResetPanels);
    while (TimeToReset_Text) {
        const TimeSpan left = std::max(reset - Game::timeNow(), TimeSpan{});
        TimeToReset_Text->SetText(CountdownText(left, CountdownUnits::Two));
        if (left <= TimeSpan{})
            co_return;
        co_await Seconds(1);
    }
}

void Map_UI_Cinema::ShowCinemaPanel() {
    if (switchAnimator)
        switchAnimator->SetBool(tutorial_anim::kIsOn, false);
}

void Map_UI_Cinema::ShowCinematicsPanel() {
    if (switchAnimator)
        switchAnimator->SetBool(tutorial_anim::kIsOn, true);
}

void Map_UI_Cinema::ReInitCinematics() {
    Progress::cinema().CheckUnlockCinematicsByProgress();
    for (const Ref<Map_UI_Cinema_Cinematic>& entry : _cinematics)
        entry->ReInit();
    const auto& films = Progress::cinema().cinematics;
    const auto unlocked = std::ranges::count_if(films, [](const auto& film) { return film.isUnlocked; });
    if (countUnlockedCinematics_Text)
        countUnlockedCinematics_Text->SetText(
            fmt::format("{}/{}", unlocked, CinemaConfig::instance().cinematics.size()));
}

std::string Map_UI_Cinema::GetIco(RewardKind type, int id) {
    if (type == RewardKind::Car || type == RewardKind::TicketUpgrade_Car) {
        const CarsData::Car* car = CarsData::Instance().GetCarData(id);
        return car ? (type == RewardKind::Car ? car->Ico : car->CardUpgIco) : "";
    }
    return IconsResources::instance().GetIco(type);
}

void Map_UI_Cinema::Hide(bool changeState) {
    _showed = false;
    if (cinemaCategories)
        cinemaCategories->Hide();
    if (ShowAnimator)
        ShowAnimator->SetBool(tutorial_anim::kIsOn, false);
    StopRoutine(_resetCountdown);
    StopRoutine(_tabSwitch);
    if (!changeState || *Game::currentState == Game::GameState::Credits)
        return;
    *Game::currentState = Game::GameState::Map;
    ShowTopPane();
    Map_UI_Categories::ShowOnMap(true);
}

void Map_UI_Cinema::RewardTake() {
    if (!Progress::cinema().IsPaneTimeEnd())
        return;
    AdsWrapper::Instance().ShowVideo("cinema reward", Bind(this, &Map_UI_Cinema::TakeVideoReward));
}

// Nothing is left with the presenter when no presentation starts: a failed video only closes the panel.
void Map_UI_Cinema::TakeVideoReward(bool isCompleatVideo) {
    const Progress::Cinema& line = Progress::cinema();
    const int panel = line.CollectedPanelsCount;
    Hide(false);
    Map_UI_Categories::ShowOnMap(false);
    RefreshMapMarkers();
    if (!isCompleatVideo || panel >= std::ssize(line.RewardsIndex))
        return;
    Present(panel);
}

// The panel is counted before anything is shown, so a quit during the presentation cannot pay it twice; the panel
// comes back when the presentation closes, or at once when nothing is presented.
void Map_UI_Cinema::Present(int panel) {
    const auto& reward = CinemaConfig::instance().Panels.at(panel).Rewards.at(Progress::cinema().RewardsIndex[panel]);
    if (reward.Type == Kind::Drone)
        return; // the line hands out no drones
    CountTakenPanel();
    const Ref<RewardUnboxingController> presenter = RewardUnboxingController::Instance();
    const RewardHooks hooks{.OnCloseFromColled = Bind(this, &Map_UI_Cinema::OnCloseReward)};
    switch (reward.Type) {
    case Kind::Car:
        if (presenter)
            return presenter->GiveAndShowRewardCar(reward.RewardID, hooks);
        break;
    case Kind::GiftBox_Golden:
    case Kind::GiftBox_Silver: {
        const auto box = reward.Type == Kind::GiftBox_Golden ? GiftBoxesConfig::GiftBox::GiftBox_Type::Golden
                                                             : GiftBoxesConfig::GiftBox::GiftBox_Type::Silver;
        if (presenter)
            presenter->GiveAndShowRewardGiftBox(box, 1);
        else
            Progress::game().GiftBoxes.Add(box);
        break;
    }
    default: {
        RewardEntry entry = PresentedReward(reward.Type, reward.RewardCount, reward.RewardID);
        entry.IsGive = true; // credited on its take
        if (presenter && entry.Type != GiftBoxesConfig::GiftBox::Reward::Type::PremiumAccount)
            return presenter->GiveAndShowRewards({entry}, hooks);
        break;
    }
    }
    OnCloseReward();
}

void Map_UI_Cinema::CountTakenPanel() {
    Progress::Cinema& line = Progress::cinema();
    line.CollectedPanelsCount += 1;
    line.LastPanel_Time = Game::timeNow();
    AnalyticsManager::LogEvent(EventCategoty::video, EventAction::ads_watched,
                               "cinema " + std::to_string(line.CollectedPanelsCount));
}

void Map_UI_Cinema::OnCloseReward() {
    Show(Tab::cinema);
    Map_UI_Categories::ShowOnMap(true);
    RefreshMapMarkers();
}

void Map_UI_Cinema::ShowCinematic(const std::string& nameScene) {
    if (_isShowCinematic || !Scenes::CanLoad(nameScene))
        return;
    _isShowCinematic = true;
    _lastCinematicSceneName = nameScene;
    if (switchAnimator)
        switchAnimator->RetainsState = true;
    Scenes::Load(nameScene, LoadMode::Additive);
    ShowMapInterface(false);
    Hide(false);
    SetCinematicLines(true, Bind(this, &Map_UI_Cinema::OnCinematicEnd));
    StartRoutine(StartReplay(nameScene));
}

Routine Map_UI_Cinema::StartReplay(std::string nameScene) {
    co_await NextFrame();
    co_await NextFrame();
    if (!_isShowCinematic || _isEndingCinematic || _lastCinematicSceneName != nameScene)
        co_return;
    if (const Ref<Map_Controller> map = Map_Controller::Instance())
        map->SwitchToCinema();
    if (const Ref<CinematicForCinema> film = CinematicForCinema::IfAny(Include::ActiveOnly))
        film->Init(Bind(this, &Map_UI_Cinema::OnCinematicEnd));
}

// The film's end and the skip both come here; the first one counts.
void Map_UI_Cinema::OnCinematicEnd() {
    if (!_isShowCinematic || _isEndingCinematic)
        return;
    _isEndingCinematic = true;
    ShowMapInterface(true);
    Show(Tab::cinematics);
    SetCinematicLines(false, nullptr);
    if (const Ref<Map_Controller> map = Map_Controller::Instance())
        map->SwitchToPlanet();
    StartRoutine(EndReplay(_lastCinematicSceneName));
}

// Under a replay the map keeps still: no centring button, no top pane, no side buttons, no taps on the planet.
void Map_UI_Cinema::ShowMapInterface(bool shown) {
    const Ref<Map_Controller> map = Map_Controller::Instance();
    if (!map)
        return;
    if (map->UI && map->UI->CentringOnMap)
        map->UI->CentringOnMap->SetActive(shown);
    if (map->ClickManager)
        map->ClickManager->SetEnabled(shown);
    if (shown) {
        ShowTopPane();
        return;
    }
    if (const Ref<UI_TopPane> pane = MapTopPane())
        pane->Hide();
    // A reward taken from the line has brought the side buttons back beside the panel: over the film they would hide
    // it and let a press leave the map halfway. The film's end opens the panel, which keeps them hidden.
    Map_UI_Categories::ShowOnMap(false);
}

// Until the film's scene is gone no other replay starts, or the unloading would take the new one with it.
Routine Map_UI_Cinema::EndReplay(std::string nameScene) {
    co_await NextFrame();
    if (Scenes::IsLoaded(nameScene))
        Scenes::Unload(nameScene);
    if (switchAnimator)
        switchAnimator->RetainsState = false;
    _isShowCinematic = _isEndingCinematic = false;
}

} // namespace gm
