// Every gun on the roof of a parked car, firing at the aliens ahead, and every bomb going off among them.

#include "content/kit/pool_builder.h"
#include "content/scenes/proving_ground.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/config/wired_items.h"
#include "gameplay/debug/test_drive.h"
#include "gameplay/game/splash_controller.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/weapons/bombs/bomb.h"
#include "gameplay/weapons/guns/gun_rotate_platform.h"
#include "lab/gallery/exhibit.h"

namespace gm::lab {
namespace {

using wired::kGator;
constexpr Vec3 kParking{0, 0, 13};
constexpr float kView = 36; // field of view
constexpr float kSecondsToArm = 3.3f;

// The yard, with the car parked and its turret armed as a level arms it, and every bomb kind in the pool.
Car_Player& Park(Studio& studio, int gunId) {
    Splash_Controller::InitGame();
    Progress::game().CurrentCarId = kGator;
    Progress::cars().GetCarInfo(kGator)->SetGun(0, gunId);
    Scenes::Load("Level_TEST");
    studio.RunFrames(2);
    Camera::Main()->FieldOfView = kView;
    Car_Player& car = *Level_Controller::Instance()->Player;
    car.CanGo = false;
    car.node().SetPose(kParking.WithY(car.node().Position().y), Quat::Identity);
    car.TopGunPlatform->node().SetActive(true);
    car.TopGunPlatform->GenerateGuns(car);
    studio.RunFrames(3);
    car.SetEnemyGenerator(Level_Controller::Instance()->Enemy_Generator);
    RestoreLists(*Pool::Instance());
    return car;
}

// Beside the nipper that the yard has ahead of the car.
void AddTargets(Studio& studio) {
    TestDrive& drive = *FindComponent<TestDrive>();
    Node& root = drive.node().Root();
    for (const float x : {-3.5f, 3.5f})
        drive.Enlist(proving_ground::AddDummy(root, "snapper", {x, 0, 21}, 180));
    studio.RunFrames(2);
}

void ShowGun(Studio& studio, int gunId) {
    Park(studio, gunId);
    AddTargets(studio);
    studio.RunSeconds(kSecondsToArm);
    studio.Strip(fmt::format("weapons/gun_{}", gunId), 9, 5);
}

void ShowGuns(Studio& studio) {
    for (int gunId = 1; gunId <= 9; ++gunId)
        ShowGun(studio, gunId);
}

struct BombShow {
    Pool::Bomb Kind;
    int FramesApart;
};

constexpr BombShow kBombShows[] = {
    {Pool::Bomb::cherry_bomb1, 6},
    {Pool::Bomb::bomb2, 6},
    {Pool::Bomb::frag_bomb3, 4},
    {Pool::Bomb::flame_bomb4, 14},
    {Pool::Bomb::spider_bomb5, 9},
    {Pool::Bomb::cluster_bomb6, 9},
    {Pool::Bomb::blackWhole_bomb7, 30},
    {Pool::Bomb::frag_bomb8, 5},
    {Pool::Bomb::bomb9, 6},
    {Pool::Bomb::Bomb_Minion_boss_1, 5},
    {Pool::Bomb::Bomb_ForDroneBombastik, 6},
};

// Dropped between the car and the aliens; the strip starts a little before it goes off.
void ShowBomb(Studio& studio, const BombShow& show) {
    Car_Player& car = Park(studio, 0);
    AddTargets(studio);
    Node& dropped = *Pool::GetBomb(show.Kind);
    dropped.SetPose({0.5f, 1.2f, 18}, Quat::Identity);
    Bomb& bomb = *dropped.Get<Bomb>();
    bomb.SetDmgPlayer(false);
    bomb.BombDropFromCar = car;
    if (show.Kind == Pool::Bomb::Bomb_Minion_boss_1) {
        studio.RunFrames(20);
        bomb.Boom(true);
    } else if (show.Kind != Pool::Bomb::spider_bomb5) {
        studio.RunSeconds(std::max(bomb.LifeTime - 0.25f, 0.3f));
    }
    studio.Strip(fmt::format("weapons/bomb_{}", static_cast<int>(show.Kind)), 9, show.FramesApart);
}

// Fired by the car itself, with its back to the aliens, as a player fires it.
void ShowRocket(Studio& studio) {
    Progress::cars().GetCarInfo(kGator)->BombID = static_cast<int>(Pool::Bomb::rocket_bomb10);
    Car_Player& car = Park(studio, 0);
    car.node().SetRotation(Quat::Euler(0, 180, 0));
    AddTargets(studio);
    car.GenerateBomb();
    studio.RunFrames(4);
    studio.Strip(fmt::format("weapons/bomb_{}", static_cast<int>(Pool::Bomb::rocket_bomb10)), 9, 4);
    Progress::cars().GetCarInfo(kGator)->BombID = 1;
}

void ShowBombs(Studio& studio) {
    for (const BombShow& show : kBombShows)
        ShowBomb(studio, show);
    ShowRocket(studio);
}

const Registered<Exhibit> kGuns("weapons/guns", {ShowGuns});
const Registered<Exhibit> kBombs("weapons/bombs", {ShowBombs});

} // namespace
} // namespace gm::lab
