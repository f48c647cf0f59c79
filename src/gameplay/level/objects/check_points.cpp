/*
 * Runs a race through numbered gates, showing one at a time. Init hands the gates an action; a
 * gate touched by the player calls it with its own number, and OnGatePassed counts the gate, hides
 * them all, opens the next and turns the arrow to it. The target count of the stage's checkpoint
 * mission decides which gate is the last.
 */
#include "gameplay/level/objects/check_points.h"

#include "gameplay/level/arrow_to_target.h"
#include "gameplay/level/objects/level_access.h"

namespace gm {

void CheckPoint::OnTriggerEnter(Collider& other) {
    if (!level::IsPlayer(other) || !ActionTriggerEnter)
        return;
    Passed.Fire();
    ActionTriggerEnter(Index);
}

void CheckPointsController::Init(int countCheckPoint) {
    _maxCountCheckPointsInMissionTarget = countCheckPoint;
    // Later calls only update the target. Gathering again would miss the hidden gates, and hiding
    // them again would remove the one on show if AwaitLevel gets here after the race has started.
    if (std::exchange(_isInited, true))
        return;
    _checkPoints = FindComponents<CheckPoint>();
    for (const Ref<CheckPoint>& gate : _checkPoints)
        gate->Init(Bind(this, &CheckPointsController::OnGatePassed));
    DisableAllCheckPoint();
}

Ref<Node> CheckPointsController::ActiveNextCheckPoint() {
    InitFromStage();
    // Turns the initial 0 into gate 1 and leaves a later number alone.
    _index = std::max(_index, 1);
    DisableAllCheckPoint();
    return GetCurrentCheckPointAndActive();
}

Ref<Node> CheckPointsController::GetCurrentCheckPointAndActive() {
    if (_isFinished)
        return nullptr;
    const Ref<CheckPoint> gate = GetCheckPointByIndex(_index);
    if (!gate) {
        Log::Error("The level has no checkpoint number {}", _index);
        return nullptr;
    }
    gate->node().SetActive(true);
    return gate->node();
}

Ref<CheckPoint> CheckPointsController::GetCheckPointByIndex(int index) const {
    const auto found = std::ranges::find_if(_checkPoints, [&](auto& gate) { return gate && gate->Index == index; });
    return found == _checkPoints.end() ? nullptr : *found;
}

void CheckPointsController::DisableAllCheckPoint() {
    for (const Ref<CheckPoint>& gate : _checkPoints) {
        if (gate)
            gate->node().SetActive(false);
    }
}

Routine CheckPointsController::AwaitLevel() {
    co_await NextFrame();
    co_await level::Ready();
    co_await Frames(2);
    InitFromStage();
}

void CheckPointsController::InitFromStage() {
    const LevelsConfig::Stage* stage = level::ConfiguredStage();
    if (const auto* mission = stage ? stage->GetMissionByType(Missions_Level::Type::CheckPoint) : nullptr)
        Init(ToInt(mission->TargetCount));
}

void CheckPointsController::OnGatePassed(int index) {
    // With a target of 3, gates 1 and 2 lead on and gate 3 finishes. Set before the count, so that
    // whatever the count sets off finds the race already over.
    _isFinished = index >= _maxCountCheckPointsInMissionTarget;
    level::CountMission(Missions_Level::Type::CheckPoint);
    DisableAllCheckPoint();
    if (_isFinished)
        return;

    ++_index;
    const Ref<Node> next = GetCurrentCheckPointAndActive();
    if (const auto arrow = ArrowToTarget::Instance())
        arrow->SetArrowTarget(next);
}

} // namespace gm
