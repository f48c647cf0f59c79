#pragma once

#include "engine/scene/node.h"

namespace gm {

class RigidBody;

// One piece of a burst car. Switched off, it returns to its place, so that a pooled car bursts the same way again.
class Car_Scrap : public PassiveComponent {
public:
    Ref<RigidBody> RB;
    float TimeToOff_Sec = 2;
    Ref<Node> Art;
    float Art_SpeedMultiplier = 2; // shares of its size lost a second

    // Thrown by an explosion. The player's scraps stay; all others shrink away.
    void Init(float force, Vec3 position, float radius, bool isPlayer);
    // Only drops, and shrinks away.
    void Init();

private:
    void OnCreate() override;
    void OnDisable() override;
    Routine Shrink();

    Vec3 _startPosition;
    Quat _startRotation;
    Vec3 _startScale = Vec3::One;
};

} // namespace gm
