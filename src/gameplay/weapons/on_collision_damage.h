#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace gm {

// Hurts the cars that touch its node.
class OnCollisionDamage : public Component {
public:
    float Damage = 10;
    int MaxFrameToDamage = 10; // a lasting contact hits once in every so many steps, plus two
    bool DamagePlayer = true;
    bool DamageEnemy = false;
    bool DamageCivil = false;

    bool UseOnCollisionEnter = true;
    bool UseOnCollisionStay = false;
    bool UseOnTriggerEnter = false;
    bool UseOnTriggerStay = false;

    // A solid hit pushes any body away and up, once for each point of contact.
    bool AddForce = false;
    float ForcePower = 2500;
    float YForce = 20;

    // On every physics step of a solid contact with anything, while UseOnCollisionStay is set.
    Event<> onCollisionStay;

    void DmgByCollider(Collider& collider);
    void DmgByCollision(const Collision& collision);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnCollisionEnter(const Collision& hit) override;
    void OnCollisionStay(const Collision& hit) override;
    void OnCollisionExit(const Collision&) override { _currentFrame = 0; }
    bool PassesGate();

    int _currentFrame = 0; // one count for all contacts
};

} // namespace gm
