/*
 * Offers to revive the player's car, then either brings it back after a blast or lets its death go
 * through. Revive suspends play and starts CountDown, which shows the panel; the panel's answers
 * and the end of the time lead to GetRevive or NotRevive. ReviveProcess admits only the first of
 * these. Init must have run before, as the panel, the player and the enemies are reached through
 * the level controller it stores.
 */
#include "gameplay/level/revive_level.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "gameplay/cars/civils/calc_dist_job.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/game/layers.h"
#include "gameplay/hud/hud_facade.h"
#include "gameplay/hud/hud_revive.h"
#include "gameplay/level/enemy_generator.h"
#include "gameplay/level/level_anim.h"
#include "gameplay/level/level_controller.h"

namespace gm {
namespace {

constexpr int kSecondsOfOffer = 6;
constexpr float kSecondsFromBlastToReturn = 0.5f;
constexpr float kRadius = 10; // of the shock and of the blast
constexpr float kBlastForce = 7000;
constexpr float kBlastDepth = 0.7f; // below the car, so that it lifts what it pushes
constexpr int kMostCollidersPushed = 20;
constexpr LayerMask kPushedLayers = MaskOf(Layers::kEnemy, Layers::kWreck, Layers::kWall, Layers::kLooseProp);

} // namespace

void Revive_Level::Init(Level_Controller& levelController) {
    _levelController = levelController;
    _calcDist = levelController.Enemy_Generator->node().Get<CalcDistJob>();
}

void Revive_Level::Revive(Action<> onRevive) {
    Level_Controller::IsGamePlay = false;
    _onRevive = std::move(onRevive);
    ReviveProcess = true;
    ReviveCoroutine = StartRoutine(CountDown());
}

Routine Revive_Level::CountDown() {
    const Ref<HUD_Revive> panel = _levelController->HUD->Revive;
    const Ref<Label> timer = panel->Show(Bind(this, &Revive_Level::GetRevive), Bind(this, &Revive_Level::NotRevive));
    // Shows 5 down to 0 for a second each, which makes the six seconds of the offer.
    for (int seconds = kSecondsOfOffer - 1; seconds >= 0; --seconds) {
        timer->SetText(fmt::format("{} {}", seconds, Localize("S")));
        co_await Seconds(1);
    }
    NotRevive();
}

void Revive_Level::GetRevive() {
    // Tests and clears the flag in one step, so a late second answer does nothing.
    if (!std::exchange(ReviveProcess, false))
        return;
    StopRoutine(ReviveCoroutine);
    StartRoutine(BringBack());
}

void Revive_Level::NotRevive() {
    if (!std::exchange(ReviveProcess, false))
        return;
    StopRoutine(ReviveCoroutine);
    Level_Controller::IsGamePlay = true; // a death counts only in play
    _levelController->HUD->Revive->Hide();
    _levelController->Player->DeathFunctional();
}

Routine Revive_Level::BringBack() {
    // Enemies are stunned and pushed off before the car returns, and play stays suspended until
    // the wait is over.
    ShockerInRadius();
    Boom();
    co_await Seconds(kSecondsFromBlastToReturn);

    Level_Controller::IsGamePlay = true;
    Car_Player& car = *_levelController->Player;
    car.Revive();
    if (const Action<> onRevive = std::exchange(_onRevive, nullptr))
        onRevive(); // a kill zone moves the car, so this comes before the effect
    GFX_AnimatorReviwe->node().SetPosition(car.node().Position());
    GFX_AnimatorReviwe->SetTrigger(level_anim::kIsPickup);
    car.SetEnemyGenerator(_levelController->Enemy_Generator);
}

void Revive_Level::ShockerInRadius() {
    // A missing job costs only the shock: BringBack still goes on to the blast and the return.
    if (!_calcDist) {
        Log::Error("the revive shocks nobody: the enemy generator's node has no CalcDistJob");
        return;
    }
    // One copy of the list serves both the job and the loop below, because Distances is matched to
    // the enemies by index.
    const RefList<Car_Enemy> enemies = _levelController->Enemy_Generator->GetAllEnemies();
    _calcDist->TransformMain = _levelController->Player->node();
    _calcDist->SetTransforms(enemies);
    _calcDist->Init();
    _calcDist->CalcDistanceToObjs();
    // The distances are read only after the job has been completed. An enemy at 9.5 is shocked,
    // one at exactly 10 is not.
    _calcDist->Complete();
    for (size_t index = 0; index < enemies.size(); ++index) {
        if (_calcDist->Distances[index] < kRadius)
            enemies[index]->Shocker(TimeShckedEnemiesReviwe, 0);
    }
}

void Revive_Level::Boom() {
    const Vec3 center = _levelController->Player->node().Position() + Vec3::Down * kBlastDepth;
    for (const Ref<Collider>& hit : Physics::OverlapSphere(center, kRadius, kPushedLayers, kMostCollidersPushed)) {
        Ref<Car> car;
        // The layers also let in colliders that belong to no car; these are passed over, yet they
        // take up places among the twenty.
        if (_levelController->TryGetCarByInstanceID(hit->node().InstanceId(), car, true, true, false))
            car->Body_RB->AddExplosionForce(kBlastForce, center, kRadius);
    }
}

} // namespace gm
