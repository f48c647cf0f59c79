// How a level is set up, from its opening cinematics to the countdown.

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/sound/sound_listener.h"
#include "gameplay/audio/level_music.h"
#include "gameplay/cars/civils/calc_dist_job.h"
#include "gameplay/cars/civils/civil_generator.h"
#include "gameplay/cars/civils/optimize_civil_car_by_dist.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/cinematics/cinematic_boss.h"
#include "gameplay/cinematics/cinematic_imprisoned_car.h"
#include "gameplay/cinematics/tutorial_cocon_cinematic.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/game/game.h"
#include "gameplay/game/rendering/rotator_switches.h"
#include "gameplay/hud/double_kill_controller.h"
#include "gameplay/hud/hud_controller.h"
#include "gameplay/hud/hud_facade.h"
#include "gameplay/hud/hud_mission_item.h"
#include "gameplay/hud/hud_missions.h"
#include "gameplay/hud/hud_picking_boosters.h"
#include "gameplay/hud/hud_start_counter.h"
#include "gameplay/level/arrow_to_target.h"
#include "gameplay/level/camera_controller.h"
#include "gameplay/level/enemy_generator.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/objects/box_on_level_giftboxes.h"
#include "gameplay/level/objects/collectible_objects_level.h"
#include "gameplay/level/objects/finish_heliport_control_panel.h"
#include "gameplay/level/objects/finish_system.h"
#include "gameplay/level/objects/rocket_part_on_level_part.h"
#include "gameplay/level/player_start_point.h"
#include "gameplay/level/tutorial_steps.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_equipment.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/weapons/drones/dron.h"

namespace gm {

void Level_Controller::OnStart() {
    if (Missions)
        StartRoutine(SetUp());
}

// Runs over many frames while it waits for the two cinematics; after them it goes through to the
// end without a pause. The order matters: CreatePlayerCar fills Player, which the drones, the
// camera and StartSystems all use.
Routine Level_Controller::SetUp() {
    FinishParticles->SetActive(false);
    if (IsFirstLevel() && _currentStage <= 1)
        LogSkippedTutorialStep(_currentStage == 0 ? "05_level1_stage1_start" : "12_level1_stage2_start");
    // The boss intro already draws on HUD, so the systems are found before the waits.
    FindSystems();
    if (IsFirstLevel())
        co_await WaitForCocoonCinematic();
    co_await WaitForBossIntro();

    HUD_Controller& panel = *HUD->HUD;
    // The panel must hold at least one mission item, as front() on an empty list is undefined.
    panel.Missions->Missions.front()->node().SetActive(true);
    if (!isTutorialLevel)
        CameraControllerSystem->Cam->SetEnabled(true);
    HUD->TurnOnCanvas();

    CreatePlayerCar();
    CreateDrones();
    CollectibleObjects->Init();
    ResourcesCollectibles->Init();

    // In these two cases the tutorial starts the countdown, when it is ready.
    if (isTutorialLevel || (IsFirstLevel() && !Progress::game().Tutorial_Cocoon_Cinematic_Compleate)) {
        HUD->StartCounter->Panel->SetActive(false);
    } else {
        panel.SetTutorialCinematicLines(false, nullptr, "");
        InitHUD();
    }
    CameraControllerSystem->SetTrackObject(*Player);
    panel.Missions->Show();

    StartSystems();
    Input::SetMultiTouch(true);
    PlaceGiftBox();
    // Set before the fight, from the kind of stage alone. OnWinLevel reads it together with the
    // saved IsKilledBoss.
    IsCurrentStage_BossKilled = CheckIsBossStage();
    _cinematicImprisonedCar = IsCurrentStage_BossKilled ? FindComponent<Cinematic_ImprisonedCar>() : nullptr;
    if (_cinematicImprisonedCar)
        _cinematicImprisonedCar->Init();
    PlaceRocketPart();
}

void Level_Controller::FindSystems() {
    finishHeliportControlPanel = FindComponent<FinishHeliportControlPanel>();
    ArrowToTargetSystem = FindComponent<ArrowToTarget>();
    CollectibleObjects = FindComponent<CollectibleObjects_Level>();
    FinishSystem = FindComponent<gm::FinishSystem>();
    disablingRotatorByDistanceSystem = FindComponent<DisablingRotatorByDistance>();
    HUD = FindComponent<HUD_Facade>();
}

Routine Level_Controller::WaitForCocoonCinematic() {
    // A reference, so setting it below changes the progress itself. SetUp reads the same flag
    // after this wait to decide who starts the countdown.
    bool& hasBeenSeen = Progress::game().Tutorial_Cocoon_Cinematic_Compleate;
    const Ref<Tutorial_CoconCinematic> cinematic = FindComponent<Tutorial_CoconCinematic>();
    if (!cinematic) {
        hasBeenSeen = true; // every level's waves wait for this
        co_return;
    }
    if (!hasBeenSeen) {
        cinematic->Init(nullptr);
        if (cinematic->TryPlayCinematic()) {
            // The cinematic may be destroyed during the wait, so the reference is tested before
            // each use. One that refuses to play is not waited for.
            while (cinematic && !cinematic->IsEndCinematic())
                co_await NextFrame();
            CameraControllerSystem->Cam->SetEnabled(true);
        }
    }
    if (cinematic)
        cinematic->node().Destroy();
}

Routine Level_Controller::WaitForBossIntro() {
    _cinematicBossIntro = FindComponent<Cinematic_Boss_Intro>();
    if (!_cinematicBossIntro || Progress::levels().GetCurrentLevel()->IsKilledBoss) {
        // Without an intro this call does nothing; when the boss was beaten before, it removes the
        // unneeded intro and turns the camera on.
        EndBossCinematicIntro();
        co_return;
    }
    // One action goes to both the HUD lines and the cinematic. Whichever calls it first ends the
    // intro, and the loop below then stops because the member is empty.
    const Action<> end = Bind(this, &Level_Controller::EndBossCinematicIntro);
    HUD->TurnOnCanvas();
    HUD->HUD->SetTutorialCinematicLines(true, end, "");
    CameraControllerSystem->Cam->SetEnabled(false);
    _cinematicBossIntro->Init(end);
    _cinematicBossIntro->Activate();
    while (_cinematicBossIntro && !_cinematicBossIntro->IsEndCinematic())
        co_await NextFrame();
}

void Level_Controller::EndBossCinematicIntro() {
    // The member is emptied first, so a second call, even one made from StopCinema, finds no intro
    // and returns.
    const Ref<Cinematic_Boss_Intro> intro = std::exchange(_cinematicBossIntro, nullptr);
    if (!intro)
        return;
    intro->StopCinema();
    // The listener is released from its parent before the intro's node is destroyed, so that it
    // does not go with it if it hangs there.
    studioListener->node().SetParent(nullptr);
    intro->node().Destroy();
    CameraControllerSystem->Cam->SetEnabled(true);
}

void Level_Controller::CreatePlayerCar() {
    const int carId = Progress::game().CurrentCarId;
    const Vec3 start = _startPoint ? _startPoint->node().Position() : Vec3::Zero;
    Player = FindComponent<Car_Player>();
    // A car already placed in the scene is used as it is; only a new one takes over the turbo kept
    // by Game.
    if (!Player) {
        const Template model = Templates::Load(CarsData::Instance().GetCarData(carId)->Patch);
        Player = model.Instantiate(start, Quat::Identity).Get<Car_Player>();
        Player->CurrentTurbo = Game::Instance().CurrentTurbo;
    }
    if (_startPoint) {
        // Needed for a car found in the scene, since a new one is created at this point already.
        Player->node().SetPosition(start);
        if (isTutorialLevel)
            Player->node().SetRotation(_startPoint->node().Rotation());
    }

    Player->OnAddMedkitHp.Add(this, [this](float amount) {
        HUD->HUD->PickingBoosters->AddPickingCollectibleToShowList(CollectibleObject::Type::HP, ToInt(amount));
    });
    if (const auto optimizer = FindComponent<OptimizeCivilCarByDist>()) {
        if (const Ref<CalcDistJob> job = optimizer->node().Get<CalcDistJob>())
            job->TransformMain = Player->node();
    }
    Player->ApplySavedStats(carId);
    if (!isTutorialLevel)
        Player->SetSoundListener(studioListener);
}

void Level_Controller::CreateDrones() {
    // Looked up once, so all drones begin at the same point, or at the car if no place is free.
    const Car_Player::DronPoint* perch = Player->GetFreeDronePoint();
    const Vec3 position = perch ? perch->point->Position() : Player->node().Position();
    for (const auto& slot : Progress::cars().GetCurrentCar()->GetDrones()) {
        // An id of 0 marks an empty slot. The drones share the car's parent and are not its
        // children, so they do not move along with it by themselves.
        if (const int id = slot.Gadget_ID)
            CreateDron(position, Player->node().Parent(), id, Progress::drones().GetDron(id)->CurrentLevel);
    }
}

Ref<Dron> Level_Controller::CreateDron(Vec3 position, Ref<Node> parent, int id, int level) {
    const DronsConfig::Dron* drone = DronsConfig::Instance().GetDron_ID(id);
    const DronsConfig::Dron::Upgrade* upgrade = drone ? drone->GetUpgrage(level) : nullptr;
    return upgrade ? CreateDron(position, parent, id, *upgrade) : nullptr;
}

Ref<Dron> Level_Controller::CreateDron(Vec3 position, Ref<Node> parent, int id,
                                       const DronsConfig::Dron::Upgrade& upgrade) {
    const DronsConfig::Dron* configured = DronsConfig::Instance().GetDron_ID(id);
    // An unknown id leaves the template empty, so it ends in the same error as a path that does
    // not load.
    const Template model = configured ? Templates::Load(configured->Path) : Template{};
    if (!model) {
        Log::Error("drone {} has no template", id);
        return nullptr;
    }
    const Quat heading = parent ? Quat::LookRotation(parent->Forward()) : Quat::Identity;
    const Ref<Dron> drone = model.Instantiate(position, heading, parent).Get<Dron>();
    drone->Init(upgrade);
    return drone;
}

// Events come back to this class through the bound methods: completed missions call OnWinLevel,
// and deaths reach EnemyDead and CivilDead.
void Level_Controller::StartSystems() {
    Missions->Init(Pack, Level, Bind(this, &Level_Controller::OnWinLevel));
    Enemy_Generator->Init(Player, Bind(this, &Level_Controller::EnemyDead));
    Civil_Generator->Init(Bind(this, &Level_Controller::CivilDead));
    MusicDistToEnemy->Init(Enemy_Generator, Player);
    DoubleKill->Init(HUD->HUD);
}

void Level_Controller::PlaceGiftBox() {
    const RefList<BoxOnLevel_Giftboxes> places = FindComponents<BoxOnLevel_Giftboxes>();
    const bool isBoxHunt = Progress::levels().IsBoxActivate_onCurrentLevel();
    if (isBoxHunt && places.empty())
        Log::Error("level {}_{} has no place for the map's gift box", Pack, Level);

    const int count = static_cast<int>(places.size());
    // The upper bound is not drawn: three places give 0, 1 or 2. Outside a box hunt -1 matches no
    // index, so every place is switched off. With no places the draw is not used, as the loop does
    // not run.
    const int chosen = isBoxHunt ? Random().Range(0, count) : -1;
    for (int index = 0; index < count; ++index) {
        if (index == chosen)
            places[index]->Init(Progress::levels().BoxOnLevel_Type);
        else
            places[index]->node().SetActive(false);
    }
}

void Level_Controller::PlaceRocketPart() {
    const Ref<RocketPartOnLevel_Part> place = FindComponent<RocketPartOnLevel_Part>();
    if (!place)
        return;
    const int id = LevelInfo->RocketPartID;
    // The id -1 stands for no part. The place stays only for a part that is saved and not yet
    // found; in every other case it is destroyed.
    const auto* saved = id == -1 ? nullptr : Progress::game().GetRocketPart(id);
    if (saved && !saved->IsFound)
        place->Init(id);
    else
        place->node().Destroy();
}

} // namespace gm
