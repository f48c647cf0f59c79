#pragma once

#include "gameplay/weapons/drones/dron.h"

namespace gm {

class Animator;
class Bomb;

// The bomber. It carries one pooled bomb to a point ahead of the nearest enemy, drops it, and flies home to reload.
class Dron_Bombastik : public Dron {
public:
    Pool::Bomb BombType = Pool::Bomb::cherry_bomb1;
    Ref<Node> SpawnBombPoint;
    float predictionDistance = 2; // the drop point lies this far ahead of the target
    float offsetY = 2;            // and this far above it
    float _minDistToTargetToDropBomb = 0.25f;
    Ref<Animator> animatorWeapon; // the rack: triggers "is_Attack", "is_Reload"

    void Init(const Upgrade& upgrade) override;
    using Dron::SetTarget;
    void SetTarget(Ref<Node> target, float dist) override;
    void StartFlyToDefPos();

    // Hangs a bomb. Only the rack's animation calls it: at the start, and at the end of each reload.
    void CreateAndDeactiveBomb();
    void ActiveAndDropBomb();
    bool IsHaveBomb() const { return _isHaveBomb; }

private:
    void OnStart() override;
    void OnDestroy() override;
    void UpdateTargetPosition() override;

    Routine Attack();
    bool IsApproaching() const;
    Vec3 DropPoint(const Node& target) const;

    std::optional<TargetData> _tmpTargetData;
    float _timeToGenerateBomb = 5;
    Vec3 _offsetPos;
    Ref<Bomb> _bombScript; // while one hangs
    Ref<Node> _prevParent; // its list in the pool
    int _prevLayer = 0;
    bool _isHaveBomb = false;
};

} // namespace gm
