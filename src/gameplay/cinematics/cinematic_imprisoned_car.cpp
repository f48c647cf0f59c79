#include "gameplay/cinematics/cinematic_imprisoned_car.h"

#include "engine/animation/animator.h"
#include "gameplay/cinematics/cinematic_boss.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/config/wired_items.h"
#include "gameplay/game/game.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/tutorial/tutorial_anim.h"

namespace gm {
namespace {

constexpr const char* kGatorRocket = "gator_rocket";
constexpr const char* kCameraIdle = "camera_idle";
// Into "gator_rocket", past the take-off: its end event comes after this share.
constexpr float kRocketSkipShare = 0.9f;

} // namespace

void Cinematic_ImprisonedCar::OnCreate() {
    if (animator)
        animator->node().SetActive(false);
}

void Cinematic_ImprisonedCar::Init() {
    const auto* level = Progress::levels().GetCurrentLevel();
    if (!level || level->IsKilledBoss) {
        node().Destroy();
        return;
    }
    animator->node().SetActive(true);
    if (placeForPlayerCar)
        _carPlayerGO = CreateAndSetCarToPlace(Progress::cars().GetCurrentCar()->ID, *placeForPlayerCar);
    const Progress::Levels& saved = Progress::levels();
    // A boss may keep no car: then the cage stays empty.
    const CarsData::Car* freed =
        CarsData::Instance().GetCarUnlockedByKillBoss(saved.LastLoad_Pack, saved.LastLoad_Level);
    _needUnlockCarId = freed ? freed->ID : -1;
    if (freed && placeForImprisonedCar)
        _carImprisonedCar = CreateAndSetCarToPlace(freed->ID, *placeForImprisonedCar);
    _isUnlockedGator = _needUnlockCarId == wired::kFirstBossCar;
}

Ref<Node> Cinematic_ImprisonedCar::CreateAndSetCarToPlace(int carId, Node& place) {
    return PlaceCarModel(carId, place);
}

void Cinematic_ImprisonedCar::PlayCinema(Action<> onEndCinema) {
    _onEndCinema = std::move(onEndCinema);
    animator->SetBool(tutorial_anim::kIsGator, false);
    animator->SetTrigger(tutorial_anim::kIsCinematic);
}

void Cinematic_ImprisonedCar::AnimEvent_EndCinema() {
    if (!_isUnlockedGator) {
        EndCinema();
        return;
    }
    Game::Instance().isShowRocketAfterLevelCinematicWithGator = true;
    animator->SetBool(tutorial_anim::kIsGator, true);
}

void Cinematic_ImprisonedCar::AnimEvent_StartCinema2() {
    HideFreedCar();
}

void Cinematic_ImprisonedCar::AnimEvent_EndCinema2() {
    EndCinema();
}

void Cinematic_ImprisonedCar::PlayCinemaGatorRocket() {
    animator->Play(kGatorRocket);
}

void Cinematic_ImprisonedCar::SkipCinema() {
    if (!_isUnlockedGator) {
        EndCinema();
        animator->Play(kCameraIdle);
        return;
    }
    Game::Instance().isShowRocketAfterLevelCinematicWithGator = true;
    animator->SetBool(tutorial_anim::kIsGator, true);
    // Our animator takes the state and its time in one call, so the jump to the take-off's end needs no frame of
    // the flight's start in between: that frame would only flash the gator back at its cage.
    animator->Play(kGatorRocket, kRocketSkipShare);
    HideFreedCar();
}

// Once: a skip and the film's own end may come in the same frame.
void Cinematic_ImprisonedCar::EndCinema() {
    if (Action<> end = std::exchange(_onEndCinema, nullptr))
        end();
}

void Cinematic_ImprisonedCar::HideFreedCar() {
    if (_carImprisonedCar)
        _carImprisonedCar->SetActive(false);
}

} // namespace gm
