/*
 * Builds a playable level by hand instead of loading one. The constructor fills the car's drone
 * slots before it adds the services, then sets the camera and switches the game to play. Cars
 * added later go through the same test drive, and the destructor clears the stage away so that
 * another can follow.
 */
#include "lab/gallery/drones_stage.h"

#include "content/kit/model/model.h"
#include "content/kit/model/palette.h"
#include "content/scenes/proving_ground.h"
#include "content/templates/cars/car_chassis.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/debug/test_drive.h"
#include "gameplay/game/game.h"
#include "gameplay/game/splash_controller.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_game.h"

namespace gm::lab {
namespace {

using namespace gm::palette;

void Roadside(models::Builder& m) {
    m.Plate(90, 90, kGrass).Turn(-90, 0, 0);
    // Each narrower plate lies 0.01 above the wider one, which keeps them from flickering and
    // leaves 0.8 of verge on either side of the road.
    m.Plate(90, 9, kVerge).Turn(-90, 0, 0).At(0, 0.01f, 0);
    m.Plate(90, 7.4f, kRoad).Turn(-90, 0, 0).At(0, 0.02f, 0);
}

} // namespace

WeaponStage::WeaponStage(Studio& studio, Vec3 focus, float distance, std::vector<int> drones) : _studio(studio) {
    Splash_Controller::InitGame();
    Progress::game().CurrentCarId = kCarId;
    Progress::Cars::Car& car = *Progress::cars().GetCurrentCar();
    // Every slot is written, so drones left from before don't stay: {5, 4} in three slots gives 5,
    // 4, 0. Ids beyond the last slot are ignored.
    for (int slot = 0; slot < std::ssize(car.GetDrones()); ++slot)
        car.SetDrone(slot, slot < std::ssize(drones) ? drones[slot] : 0);
    Node& root = Node::Create("stage");
    _root = root;
    root.AddChild("environment").Add<Environment>();
    proving_ground::AddGround(root, 90);
    models::Add(root, "roadside", Roadside).SetLocalEuler({0, 90, 0});
    _drive = &proving_ground::AddServices(root);

    Node& eye = root.AddChild("camera");
    eye.SetEuler({50, 0, 0});
    // Backs away along the view, so the rotation must be set first. A distance of 18 at 50 degrees
    // puts the camera about 13.8 above the focus and 11.6 behind it.
    eye.SetPosition(focus - eye.Forward() * distance);
    eye.SetTag("MainCamera");
    eye.Add<Camera>().FieldOfView = 30;
    _camera = eye;
    Game::currentGameScene = Game::Scenes::Level;
    Game::OnStateChange(Game::GameState::Level);
    studio.RunFrames(2);
}

WeaponStage::~WeaponStage() {
    // Dropped bombs and broken parts leave the stage for the scene's root.
    for (const Ref<RigidBody>& body : FindComponents<RigidBody>(Include::Inactive)) {
        // A body may have gone with a node destroyed earlier in this loop, so the reference is
        // tested first. Bodies that have a parent are left alone here.
        if (body && !body->node().Parent())
            body->node().DestroyNow();
    }
    if (_root)
        _root->DestroyNow();
    _studio.RunFrames();
}

Car_Player& WeaponStage::AddPlayer(Vec3 foot, float yaw, int carId) {
    Car_Player& car = _drive->StartWith(carId, foot + Vec3::Up * kCarRideHeight, Quat::Euler(0, yaw, 0));
    car.CanGo = false;
    car.node().SetParent(_root); // so that it goes with the stage, and its drones with it
    _studio.RunFrames(2);
    return car;
}

Car_Enemy& WeaponStage::AddEnemy(Vec3 foot, float yaw, std::string_view model) {
    Car_Enemy& enemy = proving_ground::AddDummy(*_root, model, foot, yaw);
    _drive->Enlist(enemy);
    // Both values are set, so the enemy starts at full health.
    enemy.HP_StartPoints = enemy.HP_CurrentPoints = 1000;
    return enemy;
}

} // namespace gm::lab
