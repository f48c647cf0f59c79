/*
 * Puts the player's car on the launch pad and plays the two rocket clips for a cinematic. Each
 * Play routine sets the animator's flags, then waits frame by frame until the matching AnimEvent
 * method raises its end flag.
 */
#include "gameplay/garage/launch_pad/launch_pad_video.h"

#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/garage/garage_anim.h"
#include "gameplay/save/progress_game.h"

namespace gm {
namespace {

constexpr int kFilmedWithStarter = 1; // this car is filmed with the starter's model
constexpr int kStarter = 0;

} // namespace

void LaunchPad_Controller_forVideo::OnCreate() {
    const int car = Progress::game().CurrentCarId;
    // Car 1 is swapped for car 0 here, while car 5, say, stays 5.
    CreateAndSetCarToPlace(car == kFilmedWithStarter ? kStarter : car, *placeForPlayerCar);
}

void LaunchPad_Controller_forVideo::CreateAndSetCarToPlace(int carId, Node& place) {
    const CarsData::Car* data = CarsData::Instance().GetCarData(carId);
    // An unknown car id leaves the place empty without a log line; a model that fails to load is
    // logged.
    if (data == nullptr)
        return;
    if (const Template model = Templates::Load(data->pathOnlyArt))
        model.Instantiate(place).SetLocalPosition({});
    else
        Log::Error("LaunchPad_Controller_forVideo: no model {}", data->pathOnlyArt);
}

Routine LaunchPad_Controller_forVideo::PlayCinema_RocketDestroy() {
    // Cleared before the wait, or a second playing would end at once on the flag left by the
    // first.
    _isEndCinema_RocketDestroy = false;
    animator->SetBool(garage_anim::kIsRocket, true);
    animator->SetBool(garage_anim::kIsScrap, false);
    while (!_isEndCinema_RocketDestroy)
        co_await NextFrame();
}

Routine LaunchPad_Controller_forVideo::PlayCinema_RocketDestroy_Scrap() {
    _isEndCinema_RocketDestroy_Scrap = false;
    animator->SetBool(garage_anim::kIsRocket, true);
    animator->SetBool(garage_anim::kIsScrap, true);
    while (!_isEndCinema_RocketDestroy_Scrap)
        co_await NextFrame();
}

} // namespace gm
