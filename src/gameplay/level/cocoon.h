#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "gameplay/game/pool.h"

namespace gm {

class BarSystem;
class DestructObject;
class SphereCollider;

// What is left of a civil car that an enemy has eaten. It grows, ripens and hatches a new enemy, unless the player
// smashes it first.
class Cocoon : public Component {
public:
    Ref<SphereCollider> mainCollider; // its radius follows the shell's scale
    Ref<DestructObject> destructObjectSystem;
    Ref<Node> artGO;
    Ref<Node> TransformParticle;
    Ref<gm::BarSystem> BarSystem;
    Ref<Node> scrapBottomGO;
    float timeTransforming = 5; // seconds from full size to hatching
    float timeScaling = 0.5f;
    float scaleArtCocoon = 1;

    void StartTransformToEnemy(Pool::Enemy enemyType);
    // Each is ignored while its last run lasts.
    void ScaleCocoonTo(float target, Action<> onEnd);
    void ScaleScrapBottomTo(float target, Action<> onEnd);
    void ActivateEnemy();
    // Smashes it, along with an enemy that it has only just hatched.
    void DestroyCocoon();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    void OnCollisionEnter(const Collision& hit) override;

    void OnShowed();
    void OnHidden() { node().Destroy(); }
    Routine Rescale(Ref<Node> part, float target, Action<> onEnd);
    Routine ShrinkScrapBottom(float target, Action<> onEnd);
    Routine Hatch();
    Routine WakeEnemy();
    void Open();
    void CreateEnemy();
    void RemoveEnemy();

    Pool::Enemy _enemyType = Pool::Enemy::none;
    Ref<Node> _carEnemyGO; // while that car lives
    bool _isDestroying = false;
    RoutineHandle _growing, _shrinking;
};

} // namespace gm
