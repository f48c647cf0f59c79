#pragma once

#include "engine/scene/node.h"
#include "engine/scene/scene_singleton.h"
#include "gameplay/config/levels_config.h"

namespace gm {

class CheckPointsController;
class CollectibleObject;
class CollectibleObjects_Level;
class DestructObjects_Level;
class Level_Controller;
class MoveToDestroyObjects_Level;

// Points the arrow of the player's car at the nearest target of the current mission.
class ArrowToTarget : public SceneSingleton<ArrowToTarget> {
public:
    GM_NESTED_ENUM(TargetType, None, Enemy, Ruby, DestructObject, ObjMoveDestroy, Finish, MissionFriend, CheckPoint,
                   ButtonToFinish, CardKey_Or_CarEnemyWithCardKey, Boss, SubMission_goToFinish, Civil);
    GM_NESTED_ENUM(FindType, Nearest, ByIndex);

    Ref<CollectibleObjects_Level> CollectibleObjects;
    Ref<DestructObjects_Level> DestructObjects;
    Ref<MoveToDestroyObjects_Level> MoveToDestroyObjects;
    Ref<gm::CheckPointsController> CheckPointsController;
    FindType ArrowFindType = FindType::Nearest;
    int Index = 0;     // for ByIndex
    float DistOff = 5; // the arrow hides when the target is nearer
    int MaxFrameToFindTarget = 10;

    // Works out the targets of the first unfinished mission anew.
    void ReInit();
    void FinishCurrentMission();

    // That one target; null hides the arrow until the next ReInit.
    void SetArrowTarget(Ref<Node> target);
    void SetTargetFinish();
    void SetTargetBoss();
    void SetTargetCardKey_OR_EnemiesWithCardKey();
    void SetTargetFriend();
    void SetTargetCanisters();
    void SetTargetFinishHeliportControlPanel();
    void AddCollectibleObjectToTargets(CollectibleObject& collectible);

    void EnableArrow();
    void DisableArrow() { Show(false); }

    TargetType arrowTargetType() const { return _arrowTargetType; }
    void SetArrowTargetType(TargetType type) { _arrowTargetType = type; }
    // What it points at now; may be null.
    Ref<Node> Target() const { return _targetTransform; }

private:
    // arrow_to_target.cpp
    void OnStart() override;
    void OnLateFrame() override;
    Routine Connect();
    void OnStartLevel();
    void Show(bool shown);
    bool CanPointAt(const Node& target) const;
    void Search();
    void ChooseNearest();
    float DistanceTo(const Node& target) const;

    // arrow_to_target_missions.cpp
    Routine Rebuild();
    Routine AimAt(LevelsConfig::Mission mission);
    void AimAtRubies();
    void AimAtCheckPoint();
    void AimAtKeyOrPanel();
    Routine AimAtButton(LevelsConfig::Mission mission);
    Routine AimAtFriendOrFuel();

    template <class T>
    void SetTargets(const RefList<T>& components) {
        _targets.clear();
        for (const Ref<T>& component : components) {
            if (component)
                _targets.push_back(component->node());
        }
    }

    Ref<Level_Controller> _levelController;
    Ref<Node> _arrowTransform;
    RefList<Node> _targets;
    Ref<Node> _targetTransform;
    TargetType _arrowTargetType = TargetType::None;
    bool _isActive = false;
    bool _haveCheckPointsBegun = false;
    Quat _rotation;
    // How far a null first target counts as: the arrow shows, and keeps the way it last pointed.
    static constexpr float kNoTargetDistance = 100'000'000;
    int _currentFrame = 0;
    int _currentMissionIndex = 0;
    RoutineHandle _rebuild;
};

} // namespace gm
