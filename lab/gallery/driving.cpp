// The player's cars in motion on the proving ground, driven by keys.

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/config/wired_items.h"
#include "gameplay/game/splash_controller.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/save/progress_game.h"
#include "lab/gallery/exhibit.h"

namespace gm::lab {
namespace {

using wired::kGator;
using wired::kWeevil;
constexpr int kBus = 2, kBigfoot = 6, kMegalodon = 7;
constexpr float kCloseUp = 24; // field of view

// Starts the proving ground afresh with the given car. The id is set before the scene loads, and
// two frames run before the camera and player are used. Only x and z of `position` count: the car
// keeps the height it already has. The reference belongs to the level just loaded, so don't keep
// it past the next Enter.
Car_Player& Enter(Studio& studio, int carId, Vec3 position, float yaw) {
    Splash_Controller::InitGame();
    Progress::game().CurrentCarId = carId;
    Scenes::Load("Level_TEST");
    studio.RunFrames(2);
    Camera::Main()->FieldOfView = kCloseUp;
    studio.RunFrames();
    Car_Player& car = *Level_Controller::Instance()->Player;
    car.node().SetPose(position.WithY(car.node().Position().y), Quat::Euler(0, yaw, 0));
    return car;
}

void ShowDrift(Studio& studio) {
    Enter(studio, kGator, {-10, 0, 0}, 90);
    studio.RunSeconds(0.9f);
    // Pressed only after 0.9 seconds of driving straight, so the strip opens as the turn begins.
    Input::InjectKey(Key::Right, true);
    studio.Strip("driving/drift", 9, 12);
}

void ShowJump(Studio& studio) {
    Enter(studio, kBigfoot, {16, 0, -18}, 0);
    studio.RunSeconds(1.3f);
    studio.Strip("driving/jump", 9, 10);
}

void ShowBite(Studio& studio) {
    Enter(studio, kGator, {-12, 0, 24}, 90);
    studio.RunSeconds(0.85f);
    studio.Strip("driving/bite", 9, 5);
    // Carries on from where the bite's strip stopped, in the same run, with the pictures further
    // apart: 9 frames instead of 5.
    studio.Strip("driving/burst", 9, 9);
}

void ShowTurboBite(Studio& studio) {
    Enter(studio, kMegalodon, {-30, 0, 24}, 90);
    // Has to follow Enter, which sets the narrower close-up view.
    Camera::Main()->FieldOfView = 34;
    Input::InjectKey(Key::X, true);
    studio.RunSeconds(0.3f);
    studio.Strip("driving/turbo_bite", 12, 7);
}

void ShowRighting(Studio& studio) {
    // Enter puts the car upright, so its pose is replaced here: rolled 180 degrees onto its roof
    // and placed at a height of 1.
    Enter(studio, kBus, {}, 0).node().SetPose({0, 1, 0}, Quat::Euler(0, 40, 180));
    studio.RunSeconds(1.8f);
    studio.Strip("driving/righting", 9, 9);
}

void ShowDeath(Studio& studio) {
    Car_Player& car = Enter(studio, kWeevil, {}, 150);
    car.CanGo = false;
    // The blow lands alone, so the first strip shows the car hurt before the shock and the flames
    // are added for the second.
    car.GetDmgByType(nullptr, Car::DamageType::Bomb, 40, nullptr);
    studio.Strip("driving/hurt", 3, 3);
    car.Shocker(0.5f, 0);
    car.Flame(1, 1.2f, Pool::FlamesOnCar::burning_blazingFire_medium);
    studio.Strip("driving/death", 9, 16);
}

// Each car in a turn, its turbo bite charging and its arrow shown.
void ShowEveryCar(Studio& studio) {
    // Both keys are pressed once, ahead of the loop, and nothing in it presses them again for the
    // next car.
    Input::InjectKey(Key::X, true);
    Input::InjectKey(Key::Right, true);
    for (const CarsData::Car& data : CarsData::Instance().Cars) {
        Enter(studio, data.ID, {-20, 0, -4}, 60).Arrow->SetActive(true);
        studio.RunSeconds(0.6f);
        studio.Shot(fmt::format("driving/car_{}", data.ID));
    }
}

const Registered<Exhibit> kEveryCar("driving/car", {ShowEveryCar, 800, 450});
const Registered<Exhibit> kDrift("driving/drift", {ShowDrift});
const Registered<Exhibit> kJump("driving/jump", {ShowJump});
const Registered<Exhibit> kBite("driving/bite", {ShowBite});
const Registered<Exhibit> kTurboBite("driving/turbo_bite", {ShowTurboBite});
const Registered<Exhibit> kRighting("driving/righting", {ShowRighting});
const Registered<Exhibit> kDeath("driving/death", {ShowDeath});

} // namespace
} // namespace gm::lab
