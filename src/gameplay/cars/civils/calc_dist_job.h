#pragma once

#include "engine/scene/node.h"

namespace gm {

// Measures the distances from one node to many: SetTransforms, Init, CalcDistanceToObjs, Complete, then read Distances.
// A level has so few cars that a plain loop is faster than waking other threads.
class CalcDistJob : public Component {
public:
    RefList<Node> Transforms;
    Ref<Node> TransformMain;
    std::vector<float> Distances; // one for each of Transforms; infinite for a node that is gone

    bool IsAutoCalcOn = false; // measures by itself, and logs the results
    int MaxCountFixedFrame_CalcDist = 60;
    int CurrentCountFixedFrame_CalcDist = 0;

    void SetTransforms(RefList<Node> transforms) { Transforms = std::move(transforms); }

    template <std::derived_from<Component> Kind>
    void SetTransforms(const RefList<Kind>& cars) {
        Transforms.clear();
        for (const Ref<Kind>& car : cars)
            Transforms.push_back(car ? Ref<Node>(car->node()) : nullptr);
    }

    // Comes after every SetTransforms.
    void Init();
    // Takes the main node's position, and restarts the step counter.
    void CalcDistanceToObjs();
    // Fills Distances.
    void Complete();
    void Dispouse() { Distances = {}; }
    void ShowDebugDist() const;

    // One target's measurement, from where the main node stood when the measurement began.
    struct TransformDistanceCheckJob {
        Vec3 _mainPosition;

        // Infinite for a node that is gone.
        float Execute(const Ref<Node>& target) const;
    };

private:
    void OnPhysicsStep() override;

    TransformDistanceCheckJob _job;
    bool _isInit = false;
};

} // namespace gm
