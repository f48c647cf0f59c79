#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace gm {

// One gate of a checkpoint race.
class CheckPoint : public Component {
public:
    int Index = 1; // gates are passed in this order, from 1
    Action<int> ActionTriggerEnter;
    Event<> Passed;

    void Init(Action<int> actionTriggerEnter) { ActionTriggerEnter = std::move(actionTriggerEnter); }

private:
    void OnTriggerEnter(Collider& other) override;
};

// Shows the level's gates one at a time, and counts them toward the mission.
class CheckPointsController : public Component {
public:
    // The first call takes over the active gates, and hides them.
    void Init(int countCheckPoint);
    int CheckPointsCount() const { return static_cast<int>(_checkPoints.size()); }

    // Starts the race at gate 1. From then on only passing a gate moves it on, and this gives the gate that is due.
    Ref<Node> ActiveNextCheckPoint();
    // Null when there is no such gate.
    Ref<Node> GetCurrentCheckPointAndActive();
    Ref<CheckPoint> GetCheckPointByIndex(int index) const;
    void DisableAllCheckPoint();

private:
    void OnStart() override { StartRoutine(AwaitLevel()); }
    Routine AwaitLevel();
    void InitFromStage();
    void OnGatePassed(int index);

    RefList<CheckPoint> _checkPoints;
    int _index = 0;
    bool _isInited = false;
    bool _isFinished = false;
    int _maxCountCheckPointsInMissionTarget = 0;
};

} // namespace gm
