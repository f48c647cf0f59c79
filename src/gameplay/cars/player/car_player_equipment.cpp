// What the player's car carries: bombs, rams, drone points and turrets.

#include "engine/input/input.h"
#include "engine/sound/sound.h"
#include "gameplay/cars/gadgets/car_gadget.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/hud/hud_controller.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_equipment.h"
#include "gameplay/weapons/bombs/bomb.h"
#include "gameplay/weapons/guns/gun_rotate_platform.h"

namespace gm {
namespace {

constexpr std::string_view kSoundBombDeploy = "event:/Actors/Player/Mechanics/bomb_deploy_01";
constexpr std::string_view kSoundBombDenied = "event:/Actors/Player/Mechanics/bomb_deploy_01_denided";
constexpr float kRamHideSeconds = 1.5f;
constexpr int kNoRam = 0;

} // namespace

void Car_Player::PressedBomb() {
    if (!_canBomb || !(guiBombPress || Input::KeyPressed(Key::Space)))
        return;
    if (Bomb_Count > 0) {
        // Cleared so that the same press does not drop another bomb on the next call.
        guiBombPress = false;
        GenerateBomb();
        return;
    }
    Sound::PlayOneShot(kSoundBombDenied, BombGeneratePoint->Position());
    if (const Ref<HUD_Controller> hud = Level_Controller::PlayPanel())
        hud->Show_NoBombs();
}

void Car_Player::GenerateBomb() {
    const Ref<Node> dropped = Pool::GetBomb(_currentBombID);
    if (!dropped)
        return; // the pool has said why, and nothing is spent

    if (const Ref<Level_Controller> level = Level_Controller::Instance())
        level->Action_UseBomb();
    --Bomb_Count;
    ShowBombCount();
    // Without a wait the next bomb is ready at once; otherwise _canBomb holds PressedBomb back
    // until BombDelayer ends.
    if (Bomb_TimeToNext > 0)
        StartRoutine(BombDelayer());

    const Vec3 place = BombGeneratePoint->Position();
    // The identity rotation gives the bomb the same attitude in the world however the car is
    // tilted.
    dropped->SetPose(place, Quat::Identity);
    Bomb& bomb = *dropped->Get<Bomb>();
    bomb.SetDmgPlayer(false);
    bomb.BombDropFromCar = this;
    Sound::PlayOneShot(kSoundBombDeploy, place);
}

Routine Car_Player::BombDelayer() {
    _canBomb = false;
    co_await Seconds(Bomb_TimeToNext);
    _canBomb = true;
}

void Car_Player::AddBomb(int count) {
    Bomb_Count += count;
    ReInitGUI();
}

void Car_Player::ReInitRams() {
    ReInitRams(Progress::cars().GetCurrentCar()->ID);
}

// Rams come in pairs: the left connector answers for both sides, and the first saved entry is
// mounted on each. A car with no saved ram starts no swap.
void Car_Player::ReInitRams(int carId) {
    if (!Ram_Connector_L)
        return;
    // Two swaps must not run at once. One cut short during its wait leaves ram_Gadget_L set, so
    // its successor hides and destroys the old pair itself.
    StopRoutine(_createRamDelayer_Cor);
    Progress::Cars::Car* saved = Progress::cars().GetCarInfo(carId);
    if (saved && !saved->GetRams().empty())
        _createRamDelayer_Cor = StartRoutine(CreateRamById_Cor(saved->GetRams()[0].Gadget_ID));
}

Routine Car_Player::CreateRamById_Cor(int ramId) {
    if (ram_Gadget_L) {
        const std::array mounted{ram_Gadget_L, ram_Gadget_R};
        for (const Ref<Car_Gadget>& ram : mounted)
            ram->SetShown(false);
        co_await Seconds(kRamHideSeconds);
        for (const Ref<Car_Gadget>& ram : mounted)
            ram->node().Destroy();
        // Null tells the next swap that there is nothing to take off.
        ram_Gadget_L = ram_Gadget_R = nullptr;
    }

    // Looked up after the old pair is gone, so kNoRam, or a ram that is not owned, leaves the car
    // bare.
    const Progress::Gadgets::Gadget* owned = ramId == kNoRam ? nullptr : Progress::gadgets().GetRam(ramId);
    if (!owned)
        co_return;
    ram_Gadget_L = CreateRam(*Ram_Connector_L, ramId, owned->CurrentLevel, false);
    ram_Gadget_R = CreateRam(*Ram_Connector_R, ramId, owned->CurrentLevel, true);
}

// Takes the first point not marked as connected and hands out a pointer into DronPoints itself. It
// marks nothing: until isConnectedDrone is set, a second call returns the same point. Null when
// every point is taken.
Car_Player::DronPoint* Car_Player::GetFreeDronePoint() {
    const auto free = std::ranges::find(DronPoints, false, &DronPoint::isConnectedDrone);
    return free == DronPoints.end() ? nullptr : &*free;
}

void Car_Player::SetEnemyGenerator(Ref<EnemyGenerator> enemyGnrs) {
    if (TopGunPlatform && CanistersInBaskets.empty()) // a canister rides where the gun would
        TopGunPlatform->Init(enemyGnrs);
    if (ConstructGunPlatform)
        ConstructGunPlatform->Init(enemyGnrs);
}

} // namespace gm
