#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/find.h"
#include "engine/scene/scene_singleton.h"
#include "engine/ui/controls/presses.h"
#include "gameplay/game/arena.h"
#include "gameplay/garage/gadgets_get_infos.h"
#include "gameplay/weapons/drones/target_data.h"

namespace gm {

class Animator;
class Bomb;
class Button;
class Car;
class Car_Enemy;
class Dron;
class Gun_RotatePlatform;
class Label;
class TestRoomCar;
class TestRoom_UI;
class TestRoom_RagDollObj;
class Rotator;

// The garage's test room, where one item is tried on targets with a stopwatch. While a test runs the level's play
// flag is set, so that weapons and drones act as in a level.
class TestRoomController : public SceneSingleton<TestRoomController>, public Arena {
public:
    std::vector<Ref<Node>> GameObjectsForRams, GameObjectsForBomb, GameObjectsForTurrets; // target rows
    Ref<Car_Enemy> targetForTestRams;
    Ref<Car_Enemy> targetForTestBombs;
    Ref<TestRoom_RagDollObj> targetRagDollForTestBombs; // the dummy that blasts break
    Ref<Node> ForRams, ForBombs, ForTurretsAndDrones;   // the groups of each test's targets
    Ref<Node> ParrentBombs;                             // where each test bomb appears
    Ref<Node> ParrentTurel;                             // the turret stand
    Ref<class Gun_RotatePlatform> Gun_RotatePlatform;
    Ref<TestRoomCar> testRoomCar;
    Ref<Node> pointCarForTestGadget, pointCarForTestRam_Start, pointCarForTestRam_End_NearTarget;
    Ref<Node> pointPlaceDrone;               // the drone's home
    Ref<Node> pointPlaceDroneForClonedDrone; // the parent of the polymorph's copy
    Ref<TestRoom_UI> testRoomUI;
    Ref<Label> TextTimeScale;
    Ref<Animator> AnimatorUI;
    Ref<Button> btnStartTest, BtnStopVisual, BtnPlayAutoRotate, BtnStopAutoRotate, BtnRefresh, BtnTimeScale, BtnExit;
    Ref<Rotator> RotatorAuto;    // turns the room's view by itself while on
    Ref<Node> ae_acceleratingGO; // shown while the test car runs at the ram target
    Event<> onStartMoveTestCar, onEndMoveTestCar;
    float maxTimeTesting_Bomb = 120;         // stopwatch seconds at which a test fails
    float TimeToSpawnBomb = 2;               // seconds between a blast and the next bomb
    float timeToDisableAccelerating = 0.25f; // seconds after arrival
    // A developer's override of the item to try, whatever the garage chose.
    bool isTest = false;
    Gadgets_GetInfos::Types forTest_GadgetType = Gadgets_GetInfos::Types::none;
    int forTest_DeviceID = 1;

    bool IsStartedTest() const { return _isStartedTest; }
    void StartVisual();
    void StopVisual();
    void OnPressRefresh();
    void ChangeTimeScale();
    void ChangeTimeScaleTo(float value);
    void StartAutoRotate();
    void StopAutoRotate();
    void Exit();
    // The drone under test, once it exists: for the polymorph, the drone it turned into.
    Ref<Dron> TestedDrone() const { return _scriptDrone; }

    // The first live target of a row in row order, as seen from `point`; the nearest is not preferred.
    std::optional<TargetData> GetTargetForTurret(Vec3 point) const;

    // The arena
    std::optional<TargetData> TargetFor(Vec3 from, float) const override { return GetTargetForTurret(from); }
    Ref<Node> DronesHome() const override { return pointPlaceDrone; }
    bool IsPlaying() const override { return IsStartedTest(); }
    std::optional<TargetData> GetTargetForBomb(Vec3 point) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    Presses _presses;
    void OnFrame() override;
    Routine SpawnLater();
    void Spawn();
    void Refresh();
    void RecordPoses();
    void ReInitObjs(const std::vector<Ref<Node>>& row);
    void ReInitObjsForTurretsDrones() { ReInitObjs(GameObjectsForTurrets); }
    // A drone's own body is made kinematic unless the drone flies by it, or its id keeps it moving.
    void TryGetRB_AndSetKinematik(Node& drone, int id);
    void ReTargeting();
    void ReTargeting_ForTurret();
    void ReTargeting_ForDrone();
    void ReInitTargetForTestRams();
    void ReInitTargetForTestBombs();
    Routine InitBombTargetLater();
    void OnPolymorphTransformed();
    void HideAccelerating();
    void SetAutoRotate(bool on);
    void DeadCarEnemy(Car& car);
    void ShowAndStartTimer();
    void SpawnDrone(int id);
    void StopRoutines();
    const std::vector<Ref<Node>>* SelectedRow() const;
    Routine BombVisual();
    Routine TuretVisual();
    Routine DroneVisual();
    Routine RamsVisual();

    bool _isStartedTest = false;
    int _timeScaleCount = 1;
    std::vector<Vec3> _posGameObjects;
    std::vector<Quat> _rotGameObjects;
    struct Poses {
        std::vector<Vec3> Positions;
        std::vector<Quat> Rotations;
    };
    std::map<const std::vector<Ref<Node>>*, Poses> _placedPoses; // by row, as the room placed it
    RoutineHandle _bombsCor, _turetCor, _droneCor;
    Ref<Node> _bomb;
    Ref<Dron> _scriptDrone;
    Ref<Node> _droneGO;
};

} // namespace gm
