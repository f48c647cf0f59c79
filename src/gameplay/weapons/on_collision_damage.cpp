/*
 * Turns contact callbacks into damage for cars with a chosen tag, and solid hits into a push as
 * well. Each callback obeys its own switch, and the lasting ones share a step counter that spaces
 * out their hits. The push needs neither a tag nor a car, only a body.
 */
#include "gameplay/weapons/on_collision_damage.h"

#include "engine/physics/physics.h"
#include "gameplay/cars/car.h"
#include "gameplay/game/layers.h"

namespace gm {

void OnCollisionDamage::DmgByCollider(Collider& collider) {
    // With either solid switch on, trigger colliders are ignored, even those that a trigger
    // callback brings.
    if ((UseOnCollisionStay || UseOnCollisionEnter) && collider.IsTrigger())
        return;

    const Node& other = collider.node();
    const bool isVictim = (DamagePlayer && other.HasTag(Tags::kPlayer)) ||
                          (DamageEnemy && other.HasTag(Tags::kEnemy)) || (DamageCivil && other.HasTag(Tags::kCivil));
    if (const Ref<Car> car = isVictim ? other.Get<Car>() : nullptr)
        car->GetDmgByType(node(), Car::DamageType::Collision, Damage, nullptr);
}

void OnCollisionDamage::DmgByCollision(const Collision& collision) {
    DmgByCollider(collision.Other);

    const Ref<RigidBody> body = collision.Other.Body();
    if (!AddForce || collision.Other.IsTrigger() || !body)
        return;
    for (const ContactPoint& contact : collision.Contacts)
        body->AddForce(-contact.Normal * ForcePower + Vec3::Up * YForce);
}

void OnCollisionDamage::OnTriggerEnter(Collider& other) {
    if (UseOnTriggerEnter)
        DmgByCollider(other);
}

void OnCollisionDamage::OnTriggerStay(Collider& other) {
    if (UseOnTriggerStay && PassesGate())
        DmgByCollider(other);
}

void OnCollisionDamage::OnCollisionEnter(const Collision& hit) {
    if (UseOnCollisionEnter)
        DmgByCollision(hit);
}

void OnCollisionDamage::OnCollisionStay(const Collision& hit) {
    if (!UseOnCollisionStay)
        return;
    onCollisionStay.Fire();
    if (PassesGate())
        DmgByCollision(hit);
}

bool OnCollisionDamage::PassesGate() {
    const bool passes = _currentFrame == 0;
    // With MaxFrameToDamage at 10, call 1 passes, calls 2 to 11 raise the count to 11, call 12
    // resets it and call 13 passes.
    _currentFrame = !passes && _currentFrame > MaxFrameToDamage ? 0 : _currentFrame + 1;
    return passes;
}

} // namespace gm
