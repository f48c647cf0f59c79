/*
 * Takes a run from its countdown to its payout. Init binds the panels and starts the countdown;
 * StartLevel shows the play panel and starts the clock; pausing stops the clock and sets the time
 * scale to 0; Result ends the run and, after a delay, shows the results. The reward is handled in
 * two steps that share _paid: ShowResults banks the plain sum, and ResultGetReward adds the
 * multiplied part, then leaves or restarts.
 */
#include "gameplay/hud/hud_facade.h"

#include "gameplay/hud/hud_current_car_icon.h"

#include "engine/ui/canvas.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/game/game.h"
#include "gameplay/hud/hud_controller.h"
#include "gameplay/hud/hud_missions.h"
#include "gameplay/hud/hud_pause_v2.h"
#include "gameplay/hud/hud_revive.h"
#include "gameplay/hud/hud_start_counter.h"
#include "gameplay/hud/hud_unboxing.h"
#include "gameplay/hud/mission_shauts.h"
#include "gameplay/hud/results/hud_results.h"
#include "gameplay/hud/results/level_reward.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/revive_level.h"

namespace gm {
namespace {

// The bubble rides on the car, which the HUD finds only here.
void AttachMissionBubble(Car_Player& player) {
    if (player.missionShauts)
        return;
    const Template bubble = Templates::Load(MissionShauts::kTemplatePath);
    if (!bubble)
        return Log::Warning("There is no mission bubble for the car");
    player.missionShauts = bubble.Instantiate(player.node()).Get<MissionShauts>();
}

} // namespace

// Each panel hides its own content when it wakes.
void HUD_Facade::OnStart() {
    // A node left inactive would not wake, and HUD_Controller, for one, listens for its buttons
    // only once enabled.
    const Ref<Component> panels[] = {HUD, StartCounter, Revive, Results, Pause, Unboxing};
    for (const Ref<Component>& panel : panels) {
        if (panel)
            panel->node().SetActive(true);
    }
}

void HUD_Facade::TurnOnCanvas() {
    canvas->SetEnabled(true);
}

void HUD_Facade::TurnOFFCanvas() {
    canvas->SetEnabled(false);
}

void HUD_Facade::Init(Ref<Car_Player> player, Action<> startLevel) {
    AttachMissionBubble(*player);
    HUD->Init(player, Bind(this, &HUD_Facade::PauseOpen));
    Pause->Init(Bind(this, &HUD_Facade::PauseResume), Bind(this, &HUD_Facade::PauseRetreate));
    // Last, so that the controls and the pause are bound before the level can start.
    StartCounter->Show(std::move(startLevel));
}

void HUD_Facade::StartLevel() {
    // The results show the car as it sets out, its gun up: by the end it may lie in pieces.
    if (const Ref<Level_Controller> level = Level_Controller::Instance(); level && level->Player) {
        // Inactive ones are included because the results are still hidden now; an icon without a
        // view ignores the call.
        for (const Ref<HUD_CurrentCarIcon>& icon : node().GetAllInChildren<HUD_CurrentCarIcon>(Include::Inactive))
            icon->Photograph(level->Player->node());
    }
    HUD->Show();
    TextMissionTime_Obj->SetActive(false);
    _timerTicks = true;
    StartRoutine(CountTime());
}

Routine HUD_Facade::CountTime() {
    // It has no end of its own; _timerTicks decides which frames count. A second loop would count
    // every second twice, so StartLevel belongs once to a run.
    while (true) {
        if (_timerTicks)
            _time += Time::Delta();
        co_await NextFrame();
    }
}

void HUD_Facade::PauseOpen() {
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (!Level_Controller::IsGamePlay || !level || level->Revive->ReviveProcess)
        return;
    Game::OnStateChange(Game::GameState::Pause);
    Pause->Show();
    Time::SetScale(0);
    _timerTicks = false;
}

void HUD_Facade::PauseResume() {
    Time::SetScale(1);
    Game::OnStateChange(Game::GameState::Level);
    _timerTicks = true;
    Level_Controller::Instance()->Player->StopTurbo();
}

void HUD_Facade::PauseRetreate() {
    // PauseOpen left the scale at 0, and the map would otherwise be loaded with time standing
    // still.
    Time::SetScale(1);
    Game::LoadScene(Game::Scenes::Map, Game::GameState::Map, true);
}

void HUD_Facade::ChengTurbo(float current) {
    HUD->ChengTurbo(current);
}

void HUD_Facade::ChengBombCounter(int count) {
    HUD->ChengBombCounter(count);
}

void HUD_Facade::Result(bool win, float timeToShow, bool starOnLevel) {
    const Level_Controller& level = *Level_Controller::Instance();
    // Reckoned now, before the delay, along with the pick-ups; a loss is adjusted later in
    // ShowResults.
    _rewardForWin = LevelReward::OfStage(level, win);
    _timerTicks = false;
    _collectedCurrency = level.Currency;
    StartRoutine(ShowResults(win, timeToShow, starOnLevel));
    // This hides only the play panel; ShowResults hides the missions' own panel after the delay.
    HUD->Hide();
}

Routine HUD_Facade::ShowResults(bool win, float timeToShow, bool starOnLevel) {
    co_await Seconds(timeToShow);
    // The mission cards have had their moment; they would stand over the results' corner.
    HUD->Missions->Hide();
    if (!win)
        _rewardForWin = LevelReward::AfterLoss(_rewardForWin);
    _multiplier = LevelReward::NextMultiplier();
    // The plain reward is the player's once the results show; the take adds only what a video multiplies on top.
    LevelReward::Bank(*Level_Controller::Instance(), _rewardForWin + _collectedCurrency, win, _paid);
    Results->Show(win, _multiplier, Bind(this, &HUD_Facade::ResultGetReward), _rewardForWin, _collectedCurrency, _time,
                  starOnLevel);
}

void HUD_Facade::ResultGetReward(bool isMultiplier, bool /*win, banked with the results*/, bool restart) {
    if (std::exchange(_isTakedResultReward, true))
        return;
    Level_Controller& level = *Level_Controller::Instance();
    const int banked = _rewardForWin + _collectedCurrency;
    // With a reward of 100, 40 picked up and a multiplier of 3, 140 is already banked and 280 is
    // added here, 420 in all; without the multiplier it adds 0.
    LevelReward::Take(level, isMultiplier ? banked * (_multiplier - 1) : 0, _paid);
    if (restart)
        LevelReward::PlayAgain();
    else
        LevelReward::Leave(level, isMultiplier);
}

} // namespace gm
