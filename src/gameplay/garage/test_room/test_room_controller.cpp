/*
 * Runs the room where the device selected in Game is tried on a row of targets. Opening it records
 * the targets' places, wires the buttons and, two frames later, spawns the device and refreshes
 * the targets. Start launches one routine for the selected kind, which raises the global play
 * flag; Stop or leaving the room ends the routine and lowers the flag. When a target falls, its
 * callback leads to ReTargeting, which aims at the next live one or stops the stopwatch.
 */
#include "gameplay/garage/test_room/test_room_controller.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/config/equipment_config.h"
#include "gameplay/config/wired_items.h"
#include "gameplay/game/game.h"
#include "gameplay/game/game_funcs.h"
#include "gameplay/game/pool.h"
#include "gameplay/game/widgets/rotator.h"
#include "gameplay/garage/garage_anim.h"
#include "gameplay/garage/garage_controller.h"
#include "gameplay/garage/lowercase.h"
#include "gameplay/garage/test_room/actor.h"
#include "gameplay/garage/test_room/test_room_parts.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/objects/move_rightleft_obj.h"
#include "gameplay/save/progress_equipment.h"
#include "gameplay/services/analytics_manager.h"
#include "gameplay/weapons/bombs/spider_bomb.h"
#include "gameplay/weapons/drones/dron.h"
#include "gameplay/weapons/drones/dron_polymorph.h"
#include "gameplay/weapons/guns/gun_controller.h"
#include "gameplay/weapons/guns/gun_rotate_platform.h"

namespace gm {
namespace {

using Kind = Gadgets_GetInfos::Types;

constexpr float kRamReloadSeconds = 4;
constexpr float kRetargetSeconds = 1.5f;
constexpr int kBombTargetInitFrames = 5;
// From the target car's middle, about where the mine meets its side. Bombs do not go off on touch outside a level, so
// the room sets the mine off there; else it would shove the car off the floor until its fuse ran out.
constexpr float kSpiderReach = 2.5f;

// Only the distance along the floor counts, not the height. A mine 2 away along x and 1 along z is
// about 2.24 off, under 2.5, and goes off. With no target, or one switched off, the mine is left
// to itself.
void SetOffOnReaching(Node& mine, const Ref<Node>& target) {
    if (!target || !target->IsActive())
        return;
    const Vec3 apart = target->Position() - mine.Position();
    if (apart.XZ().Length() < kSpiderReach)
        if (const Ref<Bomb> bomb = mine.Get<Bomb>())
            bomb->Boom(true);
}

float RamReloadSeconds(int ramId) {
    // One ram takes its wait from the config, at its first upgrade entry whatever level the player
    // has reached. The other rams, and that one when its entry is missing, wait the fixed 4 s.
    if (ramId != wired::kReloadingRam)
        return kRamReloadSeconds;
    const Gadgets_RamsConfig::Ram* ram = Gadgets_RamsConfig::Instance().GetRam_ID(ramId);
    const Gadgets_RamsConfig::Ram::Upgrade* first = ram != nullptr ? ram->GetUpgrage(0) : nullptr;
    return first != nullptr ? first->TimeReload : kRamReloadSeconds;
}

// These drones fly on their own bodies in the room; the others are carried along kinematically.
bool KeepsDynamicBody(int droneId) {
    return std::ranges::count(wired::kFreeFlyingDrones, droneId) > 0;
}

Kind Selected() {
    return Game::Instance().TestRoomSelectedGadgetType;
}

int SelectedId() {
    return Game::Instance().TestRoomSelectedDeviceId;
}

void SetPlay(bool play) {
    *Level_Controller::IsGamePlay = play;
}

// Stops it where it is.
void Still(Node& object) {
    // The body ends up dynamic even if it was kinematic before, with no speed or spin left. An
    // object without a body is passed over.
    if (const Ref<RigidBody> body = object.Get<RigidBody>()) {
        body->SetKinematic(true);
        body->SetKinematic(false);
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
}

} // namespace

void TestRoomController::OnEnable() {
    testRoomUI->ResetTimer();
    testRoomUI->HideTimer();
    testRoomUI->HideFailText();
    Gun_RotatePlatform->Target = nullptr;
    ChangeTimeScaleTo(1);
    _timeScaleCount = 1;
    if (_bomb)
        _bomb->SetActive(false);
    _bomb = nullptr;
    // The gun of an earlier visit still hangs under the first connector, where Spawn is about to
    // build the new one.
    if (!Gun_RotatePlatform->Guns.empty())
        GameFuncs::DestroyAllChilds(*Gun_RotatePlatform->Guns.front().Connector);
    btnStartTest->node().SetActive(true);
    BtnRefresh->node().SetActive(false);
    BtnStopVisual->node().SetActive(false);
    if (isTest) {
        Log::Error("TEST");
        Game::Instance().TestRoomSelectedGadgetType = forTest_GadgetType;
        Game::Instance().TestRoomSelectedDeviceId = forTest_DeviceID;
    }
    // This reads the selection, so it has to follow the override above. It must also come before
    // SpawnLater, whose Refresh sets the targets at the poses taken here.
    RecordPoses();
    StartAutoRotate();
    if (Game::currentState != Game::GameState::TestRoom)
        Game::OnStateChange(Game::GameState::TestRoom);
    AnimatorUI->SetBool(garage_anim::kIsOn, true);
    _presses.Listen(this, {{btnStartTest, &TestRoomController::StartVisual},
                           {BtnStopVisual, &TestRoomController::StopVisual},
                           {BtnRefresh, &TestRoomController::OnPressRefresh},
                           {BtnTimeScale, &TestRoomController::ChangeTimeScale},
                           {BtnExit, &TestRoomController::Exit},
                           {BtnPlayAutoRotate, &TestRoomController::StartAutoRotate},
                           {BtnStopAutoRotate, &TestRoomController::StopAutoRotate}});
    StartRoutine(SpawnLater());
}

// Leaving ends any test: the next level must not begin with its timers already running.
void TestRoomController::OnDisable() {
    _presses.Clear();
    // Kept aside because the next line clears the flag, while the check at the end still needs to
    // know whether a test was on.
    const bool wasTesting = _isStartedTest;
    _isStartedTest = false;
    if (const Ref<Pool> pool = Pool::Instance())
        pool->DisableAll();
    ChangeTimeScaleTo(1);
    StopRoutines();
    testRoomUI->StopTimer();
    if (wasTesting || *Level_Controller::IsGamePlay)
        SetPlay(false);
}

// Back to the workshop around the room, or to the garage when the room stands on its own.
void TestRoomController::Exit() {
    if (const Ref<Garage_Controller> garage = Garage_Controller::Instance())
        garage->ShowContent(Garage_Controller::ContentType::Garage);
    else
        Game::LoadScene(Game::Scenes::Garage, Game::GameState::Garage, true);
}

void TestRoomController::OnFrame() {
    // The limit holds for each kind of test that runs the stopwatch, whatever the field's name
    // says. Passing it stops the clock and shows the text, but the trial's routine goes on until
    // Stop is pressed or the room is left.
    if (_isStartedTest && testRoomUI->CurTime() >= maxTimeTesting_Bomb) {
        testRoomUI->StopTimer();
        testRoomUI->ShowFailText();
    }
}

// The returned address is also the key under which RecordPoses files the poses, so turrets and
// drones, which share a row, share its poses too. A gadget has no row and gets null.
const std::vector<Ref<Node>>* TestRoomController::SelectedRow() const {
    switch (Selected()) {
    case Kind::Turrets:
    case Kind::Drones: return &GameObjectsForTurrets;
    case Kind::Rams: return &GameObjectsForRams;
    case Kind::Bombs: return &GameObjectsForBomb;
    default: return nullptr;
    }
}

// A row's poses are taken the first time it is tried, as the room placed it. A trial's shots knock its targets about:
// taken again at the next opening, they would stand where the last trial threw them, a little farther from the
// stand each time, until the short guns could no longer reach them.
void TestRoomController::RecordPoses() {
    const std::vector<Ref<Node>>* row = SelectedRow();
    // An entry that exists already is left as it was, which is what keeps the first poses. A null
    // row gets an entry with empty lists, so the copies below come out empty as well.
    auto [placed, isFirst] = _placedPoses.try_emplace(row);
    if (isFirst && row) {
        for (const Ref<Node>& object : *row) {
            placed->second.Positions.push_back(object->Position());
            placed->second.Rotations.push_back(object->Rotation());
        }
    }
    _posGameObjects = placed->second.Positions;
    _rotGameObjects = placed->second.Rotations;
}

Routine TestRoomController::SpawnLater() {
    co_await Frames(2);
    // Spawn goes first: Refresh moves the drone that Spawn has just made and works on the groups
    // it has switched on.
    Spawn();
    Refresh();
}

void TestRoomController::Spawn() {
    btnStartTest->node().Parent()->SetActive(true);
    // All groups go off and the old drones are destroyed before the switch below turns on what the
    // selected kind needs, so nothing of another kind stays in view.
    for (const Ref<Node>& group : {ForRams, ForBombs, ForTurretsAndDrones, ParrentTurel})
        group->SetActive(false);
    testRoomCar->node().SetActive(false);
    GameFuncs::DestroyAllChilds(*pointPlaceDrone);
    GameFuncs::DestroyAllChilds(*pointPlaceDroneForClonedDrone);
    const int id = SelectedId();
    AnalyticsManager::LogEvent(EventCategoty::testroom, EventAction::testroom,
                               Lowercase(Gadgets_GetInfos::Instance().GetName(Selected(), id)));
    switch (Selected()) {
    case Kind::Gadgets:
        testRoomCar->node().SetPosition(pointCarForTestGadget->Position());
        btnStartTest->node().Parent()->SetActive(false); // a gadget has no test to run
        testRoomCar->node().SetActive(true);
        testRoomCar->GenerateGadget(id);
        break;
    case Kind::Rams:
        ForRams->SetActive(true);
        ReInitTargetForTestRams();
        testRoomCar->node().SetPosition(pointCarForTestRam_Start->Position());
        testRoomCar->node().SetActive(true);
        testRoomCar->GenerateRam(id);
        break;
    case Kind::Turrets: {
        ParrentTurel->SetActive(true);
        ForTurretsAndDrones->SetActive(true);
        // A gun the player has no record of is tried at level 0. Drones follow the same rule in
        // SpawnDrone.
        const Progress::Gadgets::Gadget* record = Progress::gadgets().GetGun(id);
        auto& connector = Gun_RotatePlatform->Guns.front();
        connector.Gun = Gun_RotatePlatform::CreateGun(*connector.Connector, id, record ? record->CurrentLevel : 0);
        Gun_RotatePlatform->Init();
        Gun_RotatePlatform->Show();
        break;
    }
    case Kind::Drones: SpawnDrone(id); break;
    case Kind::Bombs:
        ForBombs->SetActive(true);
        ReInitTargetForTestBombs();
        break;
    default: break;
    }
}

void TestRoomController::SpawnDrone(int id) {
    ForTurretsAndDrones->SetActive(true);
    // Cleared before the early return: the old drone was destroyed by Spawn, and when the config
    // entry or the template is missing, the trial must find no drone rather than the last one.
    _scriptDrone = nullptr;
    _droneGO = nullptr;
    const DronsConfig::Dron* data = DronsConfig::Instance().GetDron_ID(id);
    const Template recipe = data != nullptr ? Templates::Load(data->Path) : Template{};
    if (!recipe)
        return;
    Node& drone = recipe.Instantiate(pointPlaceDrone);
    drone.SetLocalPosition({});
    _droneGO = drone;
    _scriptDrone = drone.Get<Dron>();
    const Progress::Drones::Dron* record = Progress::drones().GetDron(id);
    if (const DronsConfig::Dron::Upgrade* upgrade = data->GetUpgrage(record ? record->CurrentLevel : 0);
        upgrade && _scriptDrone)
        _scriptDrone->Init(*upgrade);
    // Other drones are finished here. The polymorph goes on to turn into one of them, and
    // OnPolymorphTransformed then puts the copy in its place.
    if (id != Dron_Polymorph::kId) {
        TryGetRB_AndSetKinematik(drone, id);
        return;
    }
    // Never into itself, nor past the last drone of the list.
    const int count = static_cast<int>(DronsConfig::Instance().Drones.size());
    const int into = GameFuncs::RandomIntWithoutVal(1, count, Dron_Polymorph::kId);
    if (const Ref<Dron_Polymorph> polymorph = drone.Get<Dron_Polymorph>())
        polymorph->TransformDrone(into, Bind(this, &TestRoomController::OnPolymorphTransformed));
}

void TestRoomController::TryGetRB_AndSetKinematik(Node& drone, int id) {
    const Ref<RigidBody> body = drone.Get<RigidBody>();
    // A drone whose script holds this very body as its own must stay dynamic, since a kinematic
    // body no longer answers to forces. The ids in the free-flying list are spared in the same
    // way.
    const bool fliesByIt = _scriptDrone && body && _scriptDrone->Rigidbody_RB == body;
    if (body && !KeepsDynamicBody(id) && !fliesByIt)
        body->SetKinematic(true);
}

// The copy the polymorph made is what the test runs from now on.
void TestRoomController::OnPolymorphTransformed() {
    // Without a copy, both references keep pointing at the polymorph itself, and the test goes on
    // with that.
    if (pointPlaceDroneForClonedDrone->ChildCount() == 0)
        return;
    Node& copy = pointPlaceDroneForClonedDrone->Child(0);
    _droneGO = copy;
    _scriptDrone = copy.Get<Dron>();
}

void TestRoomController::ReInitObjs(const std::vector<Ref<Node>>& row) {
    for (std::size_t i = 0; i < row.size(); ++i) {
        Node& object = *row[i];
        object.SetActive(false); // so that it wakes as a target of the room, whole again
        Still(object);
        if (const Ref<MoveRightleftObj> obstacle = object.Get<MoveRightleftObj>())
            obstacle->ReInit(Bind(this, &TestRoomController::ReTargeting));
        else if (const Ref<Car_Enemy> car = object.Get<Car_Enemy>())
            car->Init(Bind(this, &TestRoomController::DeadCarEnemy), false);
        // The poses were recorded from the same row in the same order, so index i means the same
        // object in both. An object beyond the recorded ones keeps its present place. The move
        // happens while the object is off, so it wakes where it belongs.
        if (i < _posGameObjects.size()) {
            object.SetPosition(_posGameObjects[i]);
            object.SetRotation(_rotGameObjects[i]);
        }
        object.SetActive(true);
    }
}

// Runs after a spawn and also on the refresh button in the middle of a trial. It restores the
// targets and the stopwatch but leaves the trial's routine and _isStartedTest alone, so a running
// trial simply carries on against the restored row.
void TestRoomController::Refresh() {
    testRoomUI->ResetTimer();
    // A gadget has no test to time: it shows on the car alone, with no stopwatch standing at 0 over it.
    if (Selected() == Kind::Gadgets)
        testRoomUI->HideTimer();
    else
        testRoomUI->ShowTimer();
    if (Selected() == Kind::Turrets || Selected() == Kind::Drones)
        ReInitObjsForTurretsDrones();
    else if (const std::vector<Ref<Node>>* row = SelectedRow())
        ReInitObjs(*row);
    if (Selected() == Kind::Rams) {
        ReInitTargetForTestRams();
        testRoomCar->node().SetPosition(pointCarForTestRam_Start->Position());
    }
    if (Selected() == Kind::Drones && _droneGO)
        _droneGO->SetLocalPosition({});
    if (Selected() == Kind::Bombs) {
        ForBombs->SetActive(false);
        ForBombs->SetActive(true);
        ReInitTargetForTestBombs();
    }
}

void TestRoomController::ReInitTargetForTestRams() {
    if (!targetForTestRams)
        return;
    targetForTestRams->node().SetActive(false);
    targetForTestRams->node().SetActive(true);
    // The death callback is bound again on each refresh; through it ReTargeting learns that the
    // target has fallen and stops the stopwatch.
    targetForTestRams->Init(Bind(this, &TestRoomController::DeadCarEnemy));
}

void TestRoomController::ReInitTargetForTestBombs() {
    if (targetForTestBombs) {
        targetForTestBombs->node().SetActive(false);
        targetForTestBombs->node().SetActive(true);
    }
    if (targetRagDollForTestBombs)
        targetRagDollForTestBombs->DoReset();
    StartRoutine(InitBombTargetLater());
}

// The car wakes over a few frames before it can be made a target.
Routine TestRoomController::InitBombTargetLater() {
    co_await Frames(kBombTargetInitFrames);
    if (targetForTestBombs)
        targetForTestBombs->Init(Bind(this, &TestRoomController::DeadCarEnemy));
}

void TestRoomController::OnPressRefresh() {
    Refresh();
    // The order matters: the targets are restored before one of them is picked, and the stopwatch
    // starts last because ReTargeting may stop it.
    ReTargeting();
    testRoomUI->StartTimer();
}

void TestRoomController::ShowAndStartTimer() {
    testRoomUI->ShowTimer();
    testRoomUI->ResetTimer();
    testRoomUI->StartTimer();
    // From here on OnFrame watches the time limit.
    _isStartedTest = true;
}

void TestRoomController::StartVisual() {
    btnStartTest->node().SetActive(false);
    BtnRefresh->node().SetActive(true);
    BtnStopVisual->node().SetActive(true);
    switch (Selected()) {
    // Rams and drones share one handle. That works because a single kind is selected at a time,
    // and StopRoutines ends whatever the handle holds.
    case Kind::Rams: _droneCor = StartRoutine(RamsVisual()); break;
    case Kind::Turrets: _turetCor = StartRoutine(TuretVisual()); break;
    case Kind::Drones: _droneCor = StartRoutine(DroneVisual()); break;
    case Kind::Bombs: _bombsCor = StartRoutine(BombVisual()); break;
    // With nothing to run there is no stopwatch, and _isStartedTest stays false, so OnFrame never
    // reports a failure.
    default: testRoomUI->HideTimer(); return;
    }
    ShowAndStartTimer();
}

void TestRoomController::StopRoutines() {
    for (RoutineHandle* handle : {&_bombsCor, &_turetCor, &_droneCor}) {
        StopRoutine(*handle);
        *handle = {};
    }
}

void TestRoomController::StopVisual() {
    _isStartedTest = false;
    testRoomUI->StopTimer();
    btnStartTest->node().SetActive(true);
    BtnStopVisual->node().SetActive(false);
    StopRoutines();
    if (Selected() == Kind::Drones && _scriptDrone)
        _scriptDrone->SetTarget(std::nullopt);
    // The routine has been stopped above, so switching the bomb off here cannot make its loop take
    // another from the pool. Spawn then sets the bomb group and its targets up afresh for the next
    // start.
    if (Selected() == Kind::Bombs) {
        if (_bomb)
            _bomb->SetActive(false);
        Spawn();
    }
    SetPlay(false);
}

Routine TestRoomController::BombVisual() {
    SetPlay(true);
    co_await NextFrame();
    // Each round takes one bomb, waits until it switches itself off, pauses for TimeToSpawnBomb
    // and begins again. If the pool has no bomb to give, the routine ends there.
    while (true) {
        testRoomCar->node().SetPosition(pointCarForTestGadget->Position());
        _bomb = Pool::GetBomb(SelectedId());
        if (!_bomb)
            co_return;
        // A pooled bomb may still stand where its last use left it. It is placed and turned
        // upright while off, so that it wakes at the drop point.
        _bomb->SetActive(false);
        _bomb->SetPosition(ParrentBombs->Position());
        _bomb->SetEuler({});
        _bomb->SetActive(true);
        ForBombs->SetActive(true);
        Ref<Node> spiderTarget;
        // Only this mine is given a target. For other bombs spiderTarget stays null, and
        // SetOffOnReaching in the loop below does nothing.
        if (SelectedId() == wired::kSpiderMine) {
            const std::optional<TargetData> target = GetTargetForBomb(Gun_RotatePlatform->node().Position());
            spiderTarget = target ? target->target : nullptr;
            if (const Ref<Spider_Bomb> spider = _bomb->Get<Spider_Bomb>())
                spider->SetTarget(spiderTarget);
        }
        while (_bomb && _bomb->IsActiveSelf()) {
            SetOffOnReaching(*_bomb, spiderTarget);
            co_await NextFrame();
        }
        co_await Seconds(TimeToSpawnBomb);
    }
}

Routine TestRoomController::TuretVisual() {
    co_await NextFrame();
    // The gun has its target before the play flag goes up. The routine then ends; later targets
    // come through the callbacks of the ones that fall.
    ReTargeting_ForTurret();
    SetPlay(true);
    Gun_RotatePlatform->Show();
}

Routine TestRoomController::DroneVisual() {
    co_await NextFrame();
    ReTargeting_ForDrone();
    SetPlay(true);
    if (_scriptDrone)
        _scriptDrone->SetTarget(GetTargetForTurret(_scriptDrone->node().Position()));
    // The bomber drone is checked again every 1.5 s until the routine is stopped. For any other
    // drone the condition fails at once, and further checks come from the targets' callbacks.
    while (SelectedId() == wired::kBomberDrone) {
        co_await Seconds(kRetargetSeconds);
        ReTargeting_ForDrone();
    }
}

// The car runs at the target, backs off, waits for its rams to reload, and goes again while the target lives.
Routine TestRoomController::RamsVisual() {
    SetPlay(true);
    while (true) {
        // A dead target holds the car at this point; the runs go on once a refresh has brought the
        // target back to life.
        while (targetForTestRams && targetForTestRams->IsDeath)
            co_await NextFrame();
        const Vec3 end = pointCarForTestRam_End_NearTarget->Position();
        onStartMoveTestCar.Fire();
        if (ae_acceleratingGO)
            ae_acceleratingGO->SetActive(true);
        testRoomCar->DriveToPoint(end);
        // The drive counts as over only within 0.01 of the end point in all three axes, so
        // DriveToPoint has to bring the car's node onto the point itself, height included.
        while ((testRoomCar->node().Position() - end).Length() >= 0.01f)
            co_await NextFrame();
        onEndMoveTestCar.Fire();
        // On the shared helper: leaving the test room within the wait switches its folder off, which would end a
        // routine of its own and keep the effect on for the next visit.
        GameFuncs::Instance().DoActionAfterTime(timeToDisableAccelerating,
                                                Bind(this, &TestRoomController::HideAccelerating));
        co_await Seconds(0.5f);
        testRoomCar->DriveToPoint(pointCarForTestRam_Start->Position());
        // The reload is counted from the moment the car turns back, not from its arrival at the
        // start. With the usual 4 s, the next run begins 4.5 s after the hit if the target still
        // lives.
        co_await Seconds(RamReloadSeconds(SelectedId()));
    }
}

// Called on a target's fall and on the refresh button. Turrets and drones need their aim checked;
// rams and bombs only need to know whether anything is left, and the stopwatch stops when nothing
// is.
void TestRoomController::ReTargeting() {
    switch (Selected()) {
    case Kind::Rams:
        if (targetForTestRams && targetForTestRams->IsDeath)
            testRoomUI->StopTimer();
        break;
    case Kind::Turrets: ReTargeting_ForTurret(); break;
    case Kind::Drones: ReTargeting_ForDrone(); break;
    case Kind::Bombs:
        if (!GetTargetForBomb(ParrentBombs->Position()))
            testRoomUI->StopTimer();
        break;
    default: break;
    }
}

// The drone finds the target by itself; with none left it goes home.
void TestRoomController::ReTargeting_ForDrone() {
    if (!_scriptDrone)
        return;
    if (!GetTargetForTurret(_scriptDrone->node().Position())) {
        _scriptDrone->BackToDronePoint(pointPlaceDrone);
        testRoomUI->StopTimer();
    }
}

void TestRoomController::HideAccelerating() {
    if (ae_acceleratingGO)
        ae_acceleratingGO->SetActive(false);
}

void TestRoomController::StartAutoRotate() {
    SetAutoRotate(true);
}

void TestRoomController::StopAutoRotate() {
    SetAutoRotate(false);
}

// One of the two buttons shows: the one that does the other thing.
void TestRoomController::SetAutoRotate(bool on) {
    if (RotatorAuto)
        RotatorAuto->SetEnabled(on);
    if (BtnPlayAutoRotate)
        BtnPlayAutoRotate->node().SetActive(!on);
    if (BtnStopAutoRotate)
        BtnStopAutoRotate->node().SetActive(on);
}

void TestRoomController::ReTargeting_ForTurret() {
    const std::optional<TargetData> target = GetTargetForTurret(Gun_RotatePlatform->node().Position());
    const Ref<Gun_Controller> gun = Gun_RotatePlatform->Guns.empty() ? nullptr : Gun_RotatePlatform->Guns.front().Gun;
    // The gun and the platform that turns it are given the same target and lose it together. The
    // platform is served even when it carries no gun. With no target left the stopwatch stops,
    // which leaves the time of the trial standing.
    if (target) {
        if (gun)
            gun->SetTarget(target->target, target->distanceToTarget);
        Gun_RotatePlatform->Target = target->target;
        return;
    }
    if (gun)
        gun->SetTarget(nullptr, 0);
    Gun_RotatePlatform->Target = nullptr;
    testRoomUI->StopTimer();
}

void TestRoomController::DeadCarEnemy(Car&) {
    ReTargeting();
}

namespace {

// Takes the first live object in the row's order, not the nearest: with live targets at 12 and 5,
// in that order, the one at 12 is returned. Passed over are objects 999 or more away, those
// switched off, broken obstacles, dead cars, and objects that are neither obstacle nor car.
std::optional<TargetData> FirstLiveTarget(const std::vector<Ref<Node>>& row, Vec3 point) {
    constexpr float kOutOfReach = 999;
    for (const Ref<Node>& object : row) {
        const float distance = (object->Position() - point).Length();
        if (distance >= kOutOfReach || !object->IsActiveSelf())
            continue;
        if (const Ref<MoveRightleftObj> obstacle = object->Get<MoveRightleftObj>()) {
            if (obstacle->GetDustructedStatus())
                continue;
            // Aimed at the part that slides, not at its rail.
            const Ref<Node> aim = obstacle->MoveObj ? obstacle->MoveObj : object;
            // The distance was measured to the obstacle's own node, although the aim may be its
            // sliding part.
            return TargetData{.target = aim,
                              .distanceToTarget = distance,
                              .type = TargetData::Type::MoveRightleftObj,
                              .moveRightleftObj = obstacle};
        }
        if (const Ref<Car_Enemy> car = object->Get<Car_Enemy>(); car && !car->IsDeath)
            return TargetData{
                .target = object, .distanceToTarget = distance, .type = TargetData::Type::Car, .car = car};
    }
    return std::nullopt;
}

} // namespace

std::optional<TargetData> TestRoomController::GetTargetForTurret(Vec3 point) const {
    return FirstLiveTarget(GameObjectsForTurrets, point);
}

std::optional<TargetData> TestRoomController::GetTargetForBomb(Vec3 point) const {
    return FirstLiveTarget(GameObjectsForBomb, point);
}

void TestRoomController::ChangeTimeScale() {
    // The count goes 1, 2, 4 and, as 8 is too many, back to 1, so the presses give speeds of 0.5,
    // 0.25 and 1.
    _timeScaleCount *= 2;
    if (_timeScaleCount > 4)
        _timeScaleCount = 1;
    ChangeTimeScaleTo(1.f / static_cast<float>(_timeScaleCount));
}

void TestRoomController::ChangeTimeScaleTo(float value) {
    Time::SetScale(value);
    // The physics step shrinks with the time scale: at 0.25 it is a quarter of the default, so the
    // number of steps per real second stays the same and slowed motion does not turn jerky. The
    // scale is global, which is why opening and leaving the room both set it back to 1.
    Time::SetPhysicsStep(Time::kDefaultPhysicsStep * value);
    TextTimeScale->SetText(fmt::format("X{}", value));
}

} // namespace gm
