#pragma once

#include "engine/physics/rigid_body.h"
#include "gameplay/weapons/bombs/bomb.h"

namespace gm {

class SphereCollider;
class StickyFlamingScrap;

// After its blast it throws burning scraps, which are a part of its template, and stays until they have burnt out.
class Flame_Bomb : public Bomb {
public:
    Ref<SphereCollider> Colider; // the trigger
    Ref<Node> ArtBomb;
    Ref<Node> ScrapsTransform;
    float Art_SpeedMultiplier = 2; // how fast the scraps shrink at the end
    RefList<StickyFlamingScrap> StickyFlamingScraps;
    float LifeTimeFlamingScrap = 5;
    float MinAngleX = 0; // degrees above level
    float MaxAngleX = 70;
    gm::ForceMode ForceMode = gm::ForceMode::Force;
    float ExplosionForce = 10;

    void Boom(bool deactivate) override;
    // Lets the scraps burn, and only then returns to the pool.
    void Deactivate() override { StartRoutine(Deactivate_Cor()); }
    void DropScrap(StickyFlamingScrap& stickyFlamingScrap, Vec3 spawnPoint);

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine Deactivate_Cor();
    Routine ScalingToZero_Cor();
    void HideScraps();

    RoutineHandle _scaling;
};

} // namespace gm
