#pragma once

#include "engine/core/event.h"
#include "engine/core/record.h"
#include "engine/math/vec.h"
#include "engine/scene/component.h"

namespace gm {

class Animator;

// The helicopter that comes to the heliport, and carries the player's car away.
class CopterForFinish : public Component {
public:
    GM_NESTED_ENUM(CopterState, None, FlyToTargetPos, FlyToPlayer, StayingWait, FlyUp);

    Ref<Node> CopterChildGO;
    float FlySpeed = 0.2f;             // units a second
    Ref<Node> PointPosMagnetingPlayer; // where the car hangs
    Ref<Animator> copterAnimator;      // "active" while it waits at the heliport
    Event<> PickedUp;

    void StartFlyDownToTarget(Ref<Node> target, bool targetIsPlayer);
    CopterState State() const { return _copterState; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void FlyToTarget();
    void FlyUP_WithTarget();
    bool FlyToward(Vec3 goal); // true on arrival
    void MagnetPlayerAndAfterTimeFlyUP();
    void SetStateAfter(float seconds, CopterState state);

    Ref<Node> _targetTransform;
    CopterState _copterState = CopterState::None;
    RoutineHandle _nextState;
    Vec3 _skyPos;
};

} // namespace gm
