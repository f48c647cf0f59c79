/*
 * Puts the player's current car straight into a scene and lets the keyboard swap its rams and
 * gadgets. OnStart places the car through StartWith and then enlists the enemies it finds in the
 * scene, so that the level's enemy generator lists them. Without a CameraRig the start, the keys
 * and the camera all do nothing.
 */
#include "gameplay/debug/test_drive.h"

#include "engine/input/input.h"
#include "gameplay/cars/civils/civil_generator.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/cars/player/car_player_gadgets.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/game/game.h"
#include "gameplay/level/enemy_generator.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_game.h"

namespace gm {
namespace {

constexpr int kLastRam = 8;
constexpr int kLastGadget = 6;
constexpr float kSwapSeconds = 1; // a little longer than a gadget takes to fold away

} // namespace

TestDrive::TestDrive(Level_Controller& level) : _level(level) {}

void TestDrive::OnStart() {
    if (!CameraRig)
        return;
    StartWith(Progress::game().CurrentCarId, node().Position(), node().Rotation()).SetSoundListener(Listener);
    for (const Ref<Car_Enemy>& enemy : FindComponents<Car_Enemy>())
        Enlist(*enemy);
    if (_level->Civil_Generator)
        _level->Civil_Generator->Init(nullptr);
}

void TestDrive::OnFrame() {
    if (!CameraRig || !_level->Player)
        return;
    // Digit 0 to digit 8 pick the ram of the same number; this relies on the digit keys having
    // consecutive values.
    for (int id = 0; id <= kLastRam; ++id) {
        if (Input::KeyPressed(static_cast<Key>(static_cast<int>(Key::Digit0) + id)))
            EquipRams(id);
    }
    for (int id = 1; id <= kLastGadget + 1; ++id) {
        // F1 to F6 pick gadgets 1 to 6. F7 gives id 7, and 7 % 7 is 0, so it picks gadget 0.
        if (Input::KeyPressed(static_cast<Key>(static_cast<int>(Key::F1) + id - 1)))
            EquipGadget(id % (kLastGadget + 1));
    }
}

// The choice is written to the current car's progress first, and the car on the road is then set
// up again.
void TestDrive::EquipRams(int id) {
    Progress::cars().GetCurrentCar()->SetRam(0, id);
    _level->Player->ReInitRams();
}

void TestDrive::EquipGadget(int id) {
    Progress::cars().GetCurrentCar()->SetGudget(0, id);
    _level->Player->Gadgets->ReInit(false);
    StartRoutine(SwitchOnGadgets());
}

// As play does when it starts, once the swap is over.
Routine TestDrive::SwitchOnGadgets() {
    co_await Seconds(kSwapSeconds);
    // Checked again because the player may have gone during the wait.
    if (_level->Player)
        _level->Player->Gadgets->SetState(true);
}

// Also makes carId the current car in the progress, which is the car that EquipRams and
// EquipGadget later change. Play is switched on last, when the car has its stats, listeners and
// enemy generator.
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
    // The callback takes a dead enemy off the generator's list. Init is called through Car&, so it
    // is the base class's overloads that are considered.
    car.Init(Bind(this, [this](Car& dead) { std::erase(_level->Enemy_Generator->GetAllEnemies(), Ref<Car>(dead)); }));
}

void TestDrive::OnLateFrame() {
    // Only the position is copied, so the rig keeps its own rotation when the car turns.
    if (CameraRig && _level->Player)
        CameraRig->SetPosition(_level->Player->node().Position());
}

void TestDrive::OnDisable() {
    // The flag is static and would otherwise stay set after this component is gone.
    Level_Controller::IsGamePlay = false;
}

} // namespace gm
