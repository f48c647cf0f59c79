// The picture at the top of the README: a level of the campaign in the thick of a fight, small enough to sit in the
// repository.

#include "gameplay/cars/player/car_player.h"
#include "gameplay/game/splash_controller.h"
#include "gameplay/level/level_controller.h"
#include "lab/driver/busy_fight.h"
#include "lab/gallery/exhibit.h"

namespace gm::lab {
namespace {

constexpr int kFramesOfFight = 240; // long enough for bombs to go off among the cars, and the mission card to go
constexpr int kFramesToSettle = 40; // to the next bomb, which shows the count on its button again
constexpr float kHealthLeft = 0.74f;
constexpr int kBombsLeft = 4; // one of which goes before the shot

void ShowCover(Studio& studio) {
    Splash_Controller::InitGame();
    BusyFight::Load();
    const auto playing = [] { return Level_Controller::Instance() && *Level_Controller::IsGamePlay; };
    if (!studio.RunUntil(playing, 30))
        Log::Error("the level did not begin");
    Car_Player& car = *Level_Controller::Instance()->Player;
    const float health = car.HP_StartPoints;
    BusyFight::Arm();
    for (int frame = 0; frame < kFramesOfFight; ++frame) {
        BusyFight::Keep(frame);
        studio.RunFrames();
    }
    // The fight's own stamina would read as a cheat on the plates.
    car.HP_StartPoints = health;
    car.HP_CurrentPoints = health * kHealthLeft;
    car.Bomb_Count = kBombsLeft;
    for (int frame = kFramesOfFight; frame < kFramesOfFight + kFramesToSettle; ++frame) {
        BusyFight::Keep(frame);
        studio.RunFrames();
    }
    studio.Shot("readme/cover");
}

const Registered<Exhibit> kCover("readme/cover", {ShowCover, 800, 450});

} // namespace
} // namespace gm::lab
