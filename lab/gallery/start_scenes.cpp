/*
 * Photographs the splash scene and the loading screens on the way to six destinations. Both
 * exhibits load a scene, run the studio's frames and only then take pictures. The loading one also
 * hands over each destination's pack and level through the shared level progress, which it sets
 * before the load.
 */
#include "gameplay/config/cars_data.h"
#include "gameplay/config/wired_items.h"
#include "gameplay/game/scene_names.h"
#include "gameplay/game/splash_controller.h"
#include "gameplay/save/progress_levels.h"
#include "lab/gallery/exhibit.h"

namespace gm::lab {
namespace {

using State = Game::GameState;

void ShowSplash(Studio& studio) {
    Scenes::Load(kSplashScene);
    studio.RunFrames();
    studio.Strip("start/splash_motion", 9, 6);
    studio.Shot("start/splash");
}

void ShowLoadingScreens(Studio& studio) {
    struct Trip {
        const char* Name;
        State To;
        int Pack = 0;
        int Level = 0;
    };
    // The boss trip goes to the level this car is locked on, so the car must exist in the cars
    // data.
    const CarsData::Car& captive = *CarsData::Instance().GetCarData(wired::kSecondBossCar);
    const Trip trips[] = {{"map", State::Map},
                          {"garage", State::Garage},
                          {"launch_pad", State::LaunchPad},
                          {"tutorial", State::Level},
                          {"level", State::Level, 1, 3},
                          {"boss", State::Level, captive.CarLockedOn_PackIndex, captive.CarLockedOn_LevelIndex}};
    Splash_Controller::InitGame();
    for (const Trip& trip : trips) {
        // Written on every trip, zeros included, so that no trip inherits the numbers of the one
        // before.
        Progress::levels().LastLoad_Pack = trip.Pack;
        Progress::levels().LastLoad_Level = trip.Level;
        Game::LoadScene(kPreloaderScene, trip.To);
        studio.RunFrames();
        studio.Shot(fmt::format("start/loading_{}", trip.Name));
    }
}

const Registered<Exhibit> kSplash("start/splash", {ShowSplash});
const Registered<Exhibit> kLoading("start/loading", {ShowLoadingScreens});

} // namespace
} // namespace gm::lab
