#pragma once

#include "engine/core/event.h"
#include "engine/math/vec.h"
#include "engine/scene/component.h"

namespace gm {

class RigidBody;

// A prop that is worn down by what drives into it; also a loose part of a DestructObject.
class ObjectOnCollision : public Component {
public:
    float HP = 0;
    float Collision_GetDmgInOneSpeed = 0.5f; // for each unit of the hitter's squared speed
    float TimeToOff_Sec = 3;                 // from its death until it is cleared away; 0 keeps it
    float ForcePush = 500;
    Ref<RigidBody> RB;
    Ref<Node> Art;
    Event<> Died;

    void GetDamage_FromBomb();
    // Throws a part away from the point where its whole broke.
    void DestructObjectCall(Vec3 point);
    void Death();
    void DestroyNow();

private:
    void OnStart() override { StartRoutine(Arm()); }
    void OnEnable() override { _isAlive = true; }
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& hit) override;
    void OnContact(Node& other);
    bool TakeHitFrom(const Node& other); // false for what cannot hurt it
    Routine Arm();
    Routine ClearAway();

    bool _death = false;
    bool _isAlive = true;
    bool _isExistLevelController = false;
};

} // namespace gm
