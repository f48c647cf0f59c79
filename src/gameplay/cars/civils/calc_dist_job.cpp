/*
 * Measures distances in two stages, first fixing the main node's position and then filling the
 * results. Automatic mode runs both from the physics step.
 */
#include "gameplay/cars/civils/calc_dist_job.h"

namespace gm {

void CalcDistJob::Init() {
    _isInit = true;
    Distances.assign(Transforms.size(), 0);
}

void CalcDistJob::CalcDistanceToObjs() {
    _job._mainPosition = TransformMain->Position();
    CurrentCountFixedFrame_CalcDist = 0;
}

void CalcDistJob::Complete() {
    // The loop follows the size set by Init, so a list replaced without a new Init would be read
    // past its end or only in part.
    for (size_t i = 0; i < Distances.size(); ++i)
        Distances[i] = _job.Execute(Transforms.at(i));
}

float CalcDistJob::TransformDistanceCheckJob::Execute(const Ref<Node>& target) const {
    return target ? Distance(_mainPosition, target->Position()) : kInfinity;
}

void CalcDistJob::ShowDebugDist() const {
    for (size_t i = 0; i < Distances.size(); ++i)
        Log::Info("distance for index {}: {}", i, Distances[i]);
}

void CalcDistJob::OnPhysicsStep() {
    if (!IsAutoCalcOn)
        return;
    if (!_isInit)
        Init();
    // With a maximum of 60, the measurement falls on the 61st step.
    if (++CurrentCountFixedFrame_CalcDist > MaxCountFixedFrame_CalcDist) {
        CalcDistanceToObjs();
        Complete();
        ShowDebugDist();
    }
}

} // namespace gm
