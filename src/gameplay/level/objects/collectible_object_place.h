#pragma once

#include "engine/scene/component.h"

namespace gm {

class Animator;
class MeshRenderer;
class ProgressBonus;

// Brings its pickup back a while after it was taken, and shows the wait on a ring.
class CollectibleObject_Place : public Component {
public:
    Ref<Node> Bonus;
    float TimeToNext = 5;
    Ref<Animator> animator;           // "is_ON" while the pickup is there
    Ref<Node> sparks_pickUp;          // shown during the wait
    Ref<MeshRenderer> SpriteProgress; // "_Arc2" of its material is the degrees still to go

    // Ignored during the wait.
    void BonusCollected();

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetArc(float degrees);
    Routine Delayer();

    RoutineHandle _delayerCoroutine;
};

// The same, with a row of segments that light one by one.
class CollectibleObject_PlaceVer2 : public Component {
public:
    Ref<Node> Bonus;
    float TimeToNext = 5;
    Ref<Animator> animator;
    Ref<Node> sparks_pickUp;
    Ref<ProgressBonus> ProgressBonusSystem;

    void BonusCollected();

private:
    void OnStart() override;
    void OnDisable() override { StopRoutine(_delayerCoroutine); }
    Routine Delayer();

    RoutineHandle _delayerCoroutine;
};

} // namespace gm
