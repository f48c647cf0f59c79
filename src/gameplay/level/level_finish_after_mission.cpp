#include "gameplay/level/level_finish_after_mission.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/cars/player/car_player_turbo_bite.h"
#include "gameplay/level/arrow_to_target.h"
#include "gameplay/level/camera_controller.h"
#include "gameplay/level/level_anim.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/objects/copter_for_finish.h"
#include "gameplay/level/objects/finish_heliport_control_panel.h"

namespace gm {
namespace {

// Of the car that waits for the copter.
constexpr float kParkedMass = 1000;
constexpr float kParkedDrag = 3;
constexpr float kParkedAngularDrag = 2;

} // namespace

void LevelFinishAfterMission::OnStart() {
    StartRoutine(ConnectControlPanel());
}

Routine LevelFinishAfterMission::ConnectControlPanel() {
    while (!Level_Controller::Instance())
        co_await NextFrame();
    if (!finishHeliportControlPanel)
        co_return;
    const Level_Controller& level = *Level_Controller::Instance();
    // A level scene opened without its level's flow has no stage to say whether the key opens the pad: the panel is
    // left as it stands rather than read from nothing.
    if (!level.LevelInfo) {
        Log::Error("Current stage not loaded");
        co_return;
    }
    const std::vector<LevelsConfig::Mission>& missions = level.StageInfo().Missions;
    if (!missions.empty() && missions.front().MissionType == Missions_Level::Type::FindKey)
        finishHeliportControlPanel->Init(Bind(this, &LevelFinishAfterMission::Activate));
    else
        finishHeliportControlPanel->node().Destroy();
}

void LevelFinishAfterMission::Activate() {
    animatorHeliport->SetBool(level_anim::kIsOn, true);
    StartFlyCopterToFinish();
}

void LevelFinishAfterMission::StartFlyCopterToFinish() {
    copterForFinish->StartFlyDownToTarget(*pointCopterPosAfterActivateFinish, false);
}

void LevelFinishAfterMission::OnTriggerEnter(Collider& other) {
    constexpr auto kFlight = Missions_Level::Type::SubMission_GoToHelicopter;
    const Ref<Level_Controller> level = Level_Controller::Instance();
    Ref<Car> car;
    if (!level || !level->TryGetCarByInstanceID(other.node().InstanceId(), car, false, false, true))
        return;
    if (car->IsDeath || !level->Missions->IsActive(kFlight))
        return;
    level->Missions->AddMissionCounter(kFlight, 1);
    level->Missions->CarOnFinishPlace([this] { StartFlyCopterToPlayer(); });
}

// A car already on the pad when the drive to the finish begins never enters it again, and one wedged there could not
// leave to try: it is picked up where it stands. The mission is no longer active once counted, so it counts once.
void LevelFinishAfterMission::OnTriggerStay(Collider& other) {
    OnTriggerEnter(other);
}

void LevelFinishAfterMission::StartFlyCopterToPlayer() {
    Level_Controller& level = *Level_Controller::Instance();
    Car_Player& car = *level.Player;
    car.CanGo = false;
    if (car.TurboBite)
        car.TurboBite->BiteEnemy();

    RigidBody& body = *car.Body_RB;
    body.SetMass(kParkedMass);
    body.Drag = kParkedDrag;
    body.AngularDrag = kParkedAngularDrag;
    copterForFinish->StartFlyDownToTarget(car.node(), true);
    body.SetKinematic(true);

    level.CameraControllerSystem->SetEnabled(false);
    level.ArrowToTargetSystem->SetArrowTarget(nullptr);
    level.Missions->AllMissionComplete();
}

} // namespace gm
