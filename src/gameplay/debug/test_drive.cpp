#include "gameplay/debug/test_drive.h"

#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/game/game.h"
#include "gameplay/level/enemy_generator.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/save/progress_game.h"

namespace gm {

TestDrive::TestDrive(Level_Controller& level) : _level(level) {}

void TestDrive::OnStart() {
    if (!CameraRig)
        return;
    StartWith(Progress::game().CurrentCarId, node().Position(), node().Rotation()).SetSoundListener(Listener);
    for (const Ref<Car_Enemy>& enemy : FindComponents<Car_Enemy>())
        Enlist(*enemy);
}

Car_Player& TestDrive::StartWith(int carId, Vec3 position, Quat rotation) {
    Game::currentGameScene = Game::Scenes::Level;
    Game::OnStateChange(Game::GameState::Level);
    Progress::game().CurrentCarId = carId;

    const Template model = Templates::Load(CarsData::Instance().GetCarData(carId)->Patch);
    Car_Player& car = *model.Instantiate(position, rotation).Get<Car_Player>();
    _level->Player = car;
    car.ApplySavedStats(carId);
    car.GUI_SetListeners(nullptr, nullptr, nullptr);
    car.Init([](Car& wreck) { wreck.SetEndGame(); });
    car.SetEnemyGenerator(_level->Enemy_Generator);
    Level_Controller::IsGamePlay = true;
    return car;
}

void TestDrive::Enlist(Car_Enemy& enemy) {
    _level->Enemy_Generator->GetAllEnemies().emplace_back(enemy);
    Car& car = enemy;
    car.Init(Bind(this, [this](Car& dead) { std::erase(_level->Enemy_Generator->GetAllEnemies(), Ref<Car>(dead)); }));
}

void TestDrive::OnLateFrame() {
    if (CameraRig && _level->Player)
        CameraRig->SetPosition(_level->Player->node().Position());
}

void TestDrive::OnDisable() {
    Level_Controller::IsGamePlay = false;
}

} // namespace gm
