// The end of a level: the win, the loss, and the hand-over to the results.

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/math/saturating.h"
#include "engine/physics/rigid_body.h"
#include "engine/sound/sound_emitter.h"
#include "gameplay/cars/civils/car_civil.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/cars/player/car_player_gadgets.h"
#include "gameplay/game/game_funcs.h"
#include "gameplay/game/rendering/rotator_switches.h"
#include "gameplay/game/widgets/rotator.h"
#include "gameplay/hud/bar_system.h"
#include "gameplay/hud/hud_controller.h"
#include "gameplay/hud/hud_facade.h"
#include "gameplay/hud/hud_picking_boosters.h"
#include "gameplay/level/camera_controller.h"
#include "gameplay/level/cocoon.h"
#include "gameplay/level/enemy_generator.h"
#include "gameplay/level/level_anim.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/tutorial_steps.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/save/progress_premium_shop.h"
#include "gameplay/save/progress_settings.h"
#include "gameplay/services/game_center.h"
#include "gameplay/shop/weekly_missions_manager.h"

namespace gm {
namespace {

constexpr int kJoystickControls = 2;
constexpr float kSpeedKeptAtWin = 0.7f;
constexpr float kSecondsOfCoasting = 0.75f;
constexpr int kFramesUntilEnemiesEnd = 3;
constexpr float kSecondsToWinResults = 1.5f;
constexpr float kSecondsToFinishResults = 0.1f;
constexpr float kSecondsToLossResults = 1;

// Pack, level and stage count from zero, so stage 0 logs the step named stage1. Steps are logged
// for pack 0 level 0 and for the first two stages of pack 1 level 1; elsewhere nothing is logged.
void LogTutorialFinish(int pack, int level, int stage) {
    if (pack == 0 && level == 0) {
        LogTutorialStep("11_level0_finish");
        LogSkippedTutorialStep("01_level0_finish");
    } else if (pack == 1 && level == 1 && stage <= 1) {
        LogTutorialStep(stage == 0 ? "21_level1_stage1_finish" : "35_level1_stage2_finish");
        LogSkippedTutorialStep(stage == 0 ? "06_level1_stage1_finish" : "13_level1_stage2_finish");
    }
}

// The failures are counted round and round, up to the highest count that has an offer.
void OfferHelpAfterFailure(int failures) {
    using OfferEvent = Progress::PremiumShop::SpecOfferEventCached;
    // Two passes, because no event can be matched until the highest target among the failure
    // events is known.
    std::vector<OfferEvent> events;
    int highest = 0;
    for (const OfferEvent& event : Progress::premShop().specOfferEventsCacheds) {
        if (event.type == OfferEvent::TypeSpecOfferEvent::FailLevels) {
            events.push_back(event);
            highest = std::max(highest, event.targetVal);
        }
    }
    for (const OfferEvent& event : events) {
        // With a highest target of 5, failures 1 to 5 match targets 1 to 5, and failure 6 gives (6
        // - 1) % 5 + 1 = 1 again. The test of highest comes first, as a remainder by zero is
        // undefined.
        if (highest < 1 || event.targetVal != (failures - 1) % highest + 1)
            continue;
        for (const ShopItemType offer : event.specOffers)
            Progress::premShop().TryAddProgressSpecOffer(offer);
    }
}

void StopRotators() {
    for (const Ref<Rotator>& rotator : FindComponents<Rotator>(Include::Inactive)) {
        if (rotator->NeedOffAfterFinishGame)
            rotator->SetEnabled(false);
    }
}

void DestroyCocoons() {
    for (const Ref<Cocoon>& cocoon : FindComponents<Cocoon>())
        cocoon->DestroyCocoon();
}

void QuietenLevel() {
    for (const Ref<Car_Civil>& civil : FindComponents<Car_Civil>()) {
        civil->StopPlayingBiteScraps();
        if (const Ref<BarSystem> bar = civil->node().GetInChildren<BarSystem>(Include::Inactive))
            bar->node().Destroy();
    }
    // This runs once, before the results are asked for, so it silences what plays in the level and
    // not what starts afterwards.
    for (const Ref<SoundEmitter>& emitter : FindComponents<SoundEmitter>())
        emitter->Stop();
}

} // namespace

void Level_Controller::OnWinLevel() {
    // A win that comes while play is off but the level has not ended is only remembered here; one
    // that comes after the end is dropped. In both cases nothing below runs.
    _isWinWaiting = !IsGamePlay && !_hasEnded;
    if (!IsGamePlay || _hasEnded)
        return;
    Celebrate();
    EndGame(true);
    CreditWeeklyMissions();
    QuietenLevel();
    // The saved IsKilledBoss tells a first defeat from a replay: a boss stage whose boss was
    // beaten before goes straight to the results.
    if (IsCurrentStage_BossKilled && !Progress::levels().GetCurrentLevel()->IsKilledBoss)
        OnFirstBossDefeat();
    else
        ShowResult();
}

// Shares the guard of OnWinLevel, so whichever ending comes first holds and a death after the win
// changes nothing.
void Level_Controller::OnDeathPlayer(Car&) {
    if (!IsGamePlay || _hasEnded)
        return;
    EndGame(false);
    HUD->Result(false, kSecondsToLossResults, false);
}

void Level_Controller::Celebrate() {
    CameraControllerSystem->SetFifnishAnim();
    Player->StopTurbo();
    Player->Gadgets->Deactivate();
    HUD->HUD->PickingBoosters->Stop();
    LetPlayerRoar(true);
    Player->StopPlayingBiteScraps();
    if (Progress::settings().TypeControll == kJoystickControls)
        HUD->HUD->DisableJoysticControll();
    // The car keeps 70% of its speed, 20 becoming 14, and coasts for 0.75 seconds until
    // ShowFinishParticles stops it.
    Player->Body_RB->SetVelocity(Player->Body_RB->Velocity() * kSpeedKeptAtWin);
    // The ending's waits are all on the shared helper, so that leaving the level calls every one of them off at once.
    GameFuncs::Instance().DoActionAfterTime(kSecondsOfCoasting, Bind(this, &Level_Controller::ShowFinishParticles));
}

void Level_Controller::ShowFinishParticles() {
    // The body stops before its position is read, so the particles stand where the car comes to
    // rest.
    Player->Body_RB->Stop();
    FinishParticles->SetPosition(Player->node().Position());
    FinishParticles->SetActive(true);
    FinishParticles->Get<Animator>()->SetBool(level_anim::kIsOn, true);
}

void Level_Controller::CreditWeeklyMissions() const {
    using enum WeeklyMissions_Manager::Type;
    WeeklyMissions_Manager& weekly = WeeklyMissions_Manager::Instance();
    if (_killedCount_Enemies_ByPlayer == 0 && _killedCount_Civils_ByPlayer == 0)
        weekly.AddMissionAction(NoKillLevel, 1);
    if (!_isUsedBomb)
        weekly.AddMissionAction(DontUseBomb, 1);
    if (!_isPlayerWasDamaged)
        weekly.AddMissionAction(NoDamageLevel, 1);
    weekly.AddMissionAction(FinishLevelOnTime, _currentTimePlaying);
}

void Level_Controller::EndGame(bool isWin) {
    LogTutorialFinish(Pack, Level, _currentStage);
    // From here OnWinLevel and OnDeathPlayer return at once, which keeps the totals and the
    // failure count from being added twice.
    _hasEnded = true;
    IsGamePlay = false;
    Player->SetEndGame();
    ReportTotals();
    if (disablingRotatorByDistanceSystem)
        disablingRotatorByDistanceSystem->Disable();
    StopRotators();

    GameFuncs& later = GameFuncs::Instance();
    // The win can arrive on the call of the kill that completes the last mission, so the enemies
    // are ended three frames later and not in the middle of that call.
    later.DoActionAfterFrame(kFramesUntilEnemiesEnd, Bind(&*Enemy_Generator, &EnemyGenerator::SetEndGame));
    if (isWin) {
        later.DoActionAfterFrame(kFramesUntilEnemiesEnd, DestroyCocoons);
    } else {
        // The count is raised before it is used, so the failure just suffered is included. At the
        // largest value it stays put instead of wrapping.
        AddSaturated(Progress::game().countFailLevels, 1);
        OfferHelpAfterFailure(Progress::game().countFailLevels);
    }
    Input::SetMultiTouch(false);
}

void Level_Controller::ReportTotals() const {
    GameCenter::OnCivilKilled(_killedCount_Civils_ByPlayer);
    // Kills by mega bite, bombs and guns are counted apart from the rest, so the total adds them
    // up: 10, 3, 2 and 1 report 16, and the last three are then reported again on their own.
    GameCenter::OnEnemyKilled(_killedCount_Enemies_ByPlayer + _killedCount_Enemies_ByPlayer_ByMegaBite +
                              _killedCount_Enemies_ByPlayer_ByBombs + _killedCount_Enemies_ByPlayer_ByGuns);
    GameCenter::OnEnemyKilled_ByMegaBite(_killedCount_Enemies_ByPlayer_ByMegaBite);
    GameCenter::OnEnemyKilled_ByBombs(_killedCount_Enemies_ByPlayer_ByBombs);
    GameCenter::OnEnemyKilled_ByGuns(_killedCount_Enemies_ByPlayer_ByGuns);
    GameCenter::OnDestruct(_count_DestructedObjs);
    if (SecretPlaceOpen) {
        GameCenter::OnSecretPlace_Open(1);
        Progress::levels().GetCurrentLevel()->IsSecretComplete = true;
    }
    AddSaturated(Progress::game().CivilsKilled, _killedCount_Civils_ByPlayer);
    AddSaturated(Progress::game().EnemiesKilled, _killedCount_Enemies_ByPlayer);
}

void Level_Controller::ShowResult() {
    if (std::exchange(_hasShownResult, true))
        return; // a cinematic may be skipped in the frame in which it ends
    HUD->HUD->SetTutorialCinematicLines(false, nullptr, "");
    // Without a drive to the finish, the wait of 1.5 seconds leaves room for the 0.75 seconds of
    // coasting and the particles after it.
    const float delay = Missions->EndsAtFinish() ? kSecondsToFinishResults : kSecondsToWinResults;
    HUD->Result(true, delay, Progress::levels().CurentLevelComplete());
    // The stage and its star are the player's from here: written now, they outlast a game killed on the results.
    Progress::instance().SaveAtFrameEnd();
}

} // namespace gm
