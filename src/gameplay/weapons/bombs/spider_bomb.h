#pragma once

#include "gameplay/weapons/bombs/bomb.h"

namespace gm {

class Animator;

// A mine that walks to the nearest enemy, cocoon or civil car.
class Spider_Bomb : public Bomb {
public:
    Ref<Animator> SpiderAnimator; // "is_MOVE", "si_BORED"
    Ref<RigidBody> RB;
    float MovementSpeed = 0.1f;  // units a second
    float RotationSpeed = 0.25f; // degrees a second
    float RadiusCheckTarget = 5;
    bool FindTarget = true;
    int FrameToFindTarget = 20; // physics steps between searches

    void SetTarget(Ref<Node> target) { _targetTransform = target; }
    // Keeps its target when nothing is near, or when the nearest of two kinds are equally near.
    void FindTargetInRadius();
    // Each rebuilds one list of candidates, in its registry's order.
    void RefreshCivilsTransforms();
    void RefreshEnemiesTransforms();
    void RefreshCocoonsTransforms();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Collision& hit) override;

    void Walk();
    void SetAnimation(bool isMoving, bool isBored);

    int _currentFrame = 0;
    Ref<Node> _targetTransform;
    RefList<Node> _civilsTransforms, _enemiesTransforms, _cocoonsTranforms;
};

} // namespace gm
