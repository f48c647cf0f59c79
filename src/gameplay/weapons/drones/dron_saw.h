#pragma once

#include "gameplay/weapons/drones/dron.h"

namespace gm {

class Animator;
class StudioEventEmitterController;

// Flies into the nearest enemy and cuts whatever stays in its trigger, for a while; then rests at home.
class Dron_Saw : public Dron {
public:
    float TimeToNextCheck = 0.5f;
    float TimeAttack = 5;
    float TimeReload = 5;
    float DamagePerFrame = 0.1f;                                    // each physics step
    Ref<Animator> JawAnimator;                                      // "is_ATTACK"; may be null
    Ref<StudioEventEmitterController> studioEventEmitterController; // may be null

    void Init(const Upgrade& upgrade) override;
    using Dron::SetTarget;
    void SetTarget(Ref<Node> target, float /*dist*/) override { _targetToMove = target; }
    void SetAnimState(bool state);
    bool IsAttacking() const { return _isAttacking; }

private:
    void OnPhysicsStep() override;
    void OnTriggerStay(Collider& other) override;

    Routine CheckTarget();
    Routine Attack(TargetData target);
    bool Cut(Node& other);
    void ShowCutting(bool cutting);

    static constexpr int kMaxFrameToStopAnimAttacking = 5;
    int _currentFrameToStopAnimAttacking = 0; // physics steps since the last cut
    bool _isAttacking = false;
};

} // namespace gm
