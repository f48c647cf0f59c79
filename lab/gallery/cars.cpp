// Aliens and traffic on the proving ground: a chase round a wall, a boss's charge, a brood, cars that flee.

#include "engine/render/camera.h"
#include "gameplay/cars/civils/car_civil.h"
#include "gameplay/cars/enemies/car_boss.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/config/wired_items.h"
#include "gameplay/debug/test_drive.h"
#include "gameplay/game/splash_controller.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/save/progress_game.h"
#include "lab/gallery/exhibit.h"

namespace gm::lab {
namespace {

using wired::kWeevil;
constexpr float kWideView = 50; // field of view

// The player parked there, and everything of the course asleep but the named car.
Car_Player& Enter(Studio& studio, Vec3 position, float yaw, std::string_view awake = {}) {
    Splash_Controller::InitGame();
    Progress::game().CurrentCarId = kWeevil;
    Scenes::Load("Level_TEST");
    studio.RunFrames(2);
    Camera::Main()->FieldOfView = kWideView;
    for (const Ref<Car_Enemy>& enemy : FindComponents<Car_Enemy>()) {
        if (enemy->node().Name() != awake)
            enemy->node().SetActive(false);
    }
    Car_Player& car = *Level_Controller::Instance()->Player;
    car.node().SetPose(position.WithY(car.node().Position().y), Quat::Euler(0, yaw, 0));
    car.CanGo = false;
    studio.RunFrames();
    return car;
}

Car_Enemy& Wake(std::string_view name, Vec3 foot, float yaw) {
    for (const Ref<Car_Enemy>& enemy : FindComponents<Car_Enemy>()) {
        if (enemy->node().Name() == name) {
            enemy->node().SetPose(foot.WithY(enemy->node().Position().y), Quat::Euler(0, yaw, 0));
            enemy->ActiveRadiusToTarget = 100;
            return *enemy;
        }
    }
    throw StartupError(fmt::format("the proving ground has no \"{}\"", name));
}

// A snapper that must go round the slanted wall to reach the player.
void ShowChase(Studio& studio) {
    Enter(studio, {-14, 0, 6}, 210, "snapper");
    Wake("snapper", {-26, 0, 20}, 150);
    studio.Strip("cars/chase", 12, 16, 4);
}

// The dasher bares its jaws, charges and bites once.
void ShowBossDash(Studio& studio) {
    Enter(studio, {21, 0, 21}, 45, "rampager");
    Camera::Main()->FieldOfView = 36;
    Car_Enemy& dasher = Wake("rampager", {31, 0, 31}, 225);
    dasher.ActiveRadiusToTarget = 0.5f; // it waits for its charge
    studio.RunSeconds(3.9f);
    studio.Strip("cars/boss_dash", 16, 6, 4);
}

// The breeder, called up from the pool, lays her young.
void ShowBrood(Studio& studio) {
    Enter(studio, {0, 0, -14}, 0);
    const Ref<Node> pooled = Pool::GetEnemy(Pool::Enemy::Car_Enemy_Boss_02);
    pooled->SetPose({0, 0.6f, 2}, Quat::Euler(0, 90, 0));
    pooled->SetActive(true);
    Car_Enemy& breeder = *pooled->Get<Car_Enemy>();
    FindComponent<TestDrive>()->Enlist(breeder);
    studio.RunSeconds(3.5f);
    studio.Strip("cars/brood", 9, 14);
    breeder.GetDmgByType(nullptr, Car::DamageType::Bomb, 1e6f, nullptr);
    studio.Strip("cars/brood_death", 6, 6);
}

// A taxi that meets the player's car turns tail.
void ShowFlight(Studio& studio) {
    Car_Player& car = Enter(studio, {0, 0, 4}, 180);
    for (const Ref<Car_Civil>& civil : FindComponents<Car_Civil>()) {
        if (civil->node().Name() == "taxi")
            civil->node().SetPose({-3, 0.6f, -4}, Quat::Euler(0, 20, 0));
    }
    car.CanGo = true;
    studio.Strip("cars/flight", 9, 10);
}

const Registered<Exhibit> kChase("cars/chase", {ShowChase});
const Registered<Exhibit> kBossDash("cars/boss_dash", {ShowBossDash});
const Registered<Exhibit> kBrood("cars/brood", {ShowBrood});
const Registered<Exhibit> kFlight("cars/flight", {ShowFlight});

} // namespace
} // namespace gm::lab
