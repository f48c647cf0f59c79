/*
 * Switches civil cars on and off by their distance from the player, in batches spaced out over
 * physics steps. Nothing is measured until the routine begun in OnStart has found the player and
 * handed its node to the distance job.
 */
#include "gameplay/cars/civils/optimize_civil_car_by_dist.h"

#include "gameplay/cars/civils/calc_dist_job.h"
#include "gameplay/cars/civils/car_civil.h"
#include "gameplay/cars/civils/civil_generator.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/level/level_controller.h"

namespace gm {
namespace {

constexpr float kSecondsBetweenTries = 0.5f;

} // namespace

void OptimizeCivilCarByDist::OnStart() {
    StartRoutine(WaitForPlayer());
}

Routine OptimizeCivilCarByDist::WaitForPlayer() {
    Ref<Level_Controller> level;
    while (!level || !level->Player) {
        co_await Seconds(kSecondsBetweenTries);
        level = Level_Controller::Instance();
    }
    CalcDistSystem->TransformMain = level->Player->node();
    _canCheck = true;
}

void OptimizeCivilCarByDist::OnPhysicsStep() {
    const Ref<Level_Controller> level = _canCheck ? Level_Controller::Instance() : nullptr;
    CalcDistJob& job = *CalcDistSystem;
    // Steps without a level are not counted, as the test stops before the increment. With a
    // maximum of 10, a count of 11 is the first to pass.
    if (!level || ++job.CurrentCountFixedFrame_CalcDist <= job.MaxCountFixedFrame_CalcDist)
        return;
    if (!level->Civil_Generator || level->Civil_Generator->GetAllCivils().empty())
        return;

    const RefList<Car_Civil>& civils = level->Civil_Generator->GetAllCivils();
    job.SetTransforms(civils);
    job.Init();
    job.CalcDistanceToObjs();
    job.Complete();
    for (size_t i = 0; i < civils.size(); ++i) {
        // Distances run parallel to the list, so index i must mean the same car in both. With a
        // limit of 30, a car at exactly 30 goes off.
        if (civils[i])
            civils[i]->node().SetActive(job.Distances[i] < MinDistToDisableCarCivil && !civils[i]->IsDeath);
    }
}

} // namespace gm
