#pragma once

#include "engine/core/record.h"
#include "engine/scene/component.h"

namespace gm {

class CollectibleObject_Place;
class CollectibleObject_PlaceVer2;
class ParticleSystem;
class RigidBody;
class SphereCollider;

// Something lying in a level that the player picks up by driving through it.
class CollectibleObject : public Component {
public:
    GM_NESTED_ENUM(Type, none, HP, Ruby, Turbo, Bomb = 5);

    Type TypeObj = Type::none;
    float Count = 1;
    bool IsTargetingArrow = true;       // the mission arrow may point at it
    Ref<CollectibleObject_Place> Place; // brings it back; may be empty
    Ref<SphereCollider> ColliderTrigger;
    Ref<RigidBody> RB; // a ruby's

    // Once taken, a ruby shows its effect in place of its art. Other kinds vanish at once, unless WithoutPlace is set.
    Ref<Node> Art_Obj, Effect_Obj;
    float TimeToEndAfterCollect = 1;
    bool WithoutPlace = false;
    RefList<ParticleSystem> Particles;

    // Pays out a ruby. The other kinds act through the car.
    void Collect();

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void ShowTaken(bool taken);
    Routine EndDelayer();
    Routine EndDelayer_Bonus();

    bool _active = true;
};

// A plainer pickup, with no effect of its own.
class CollectibleObjectVer2 : public Component {
public:
    CollectibleObject::Type Type = CollectibleObject::Type::none;
    float Count = 1;
    Ref<CollectibleObject_PlaceVer2> Place; // may be empty

    void Collect();
    // One frame's move toward a point.
    void MagnetMove(Vec3 target, float distance, float speed);

private:
    void OnEnable() override { _active = true; }
    void OnTriggerEnter(Collider& other) override;

    bool _active = true;
};

} // namespace gm
