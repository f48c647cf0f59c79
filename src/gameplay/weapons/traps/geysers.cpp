/*
 * Alternates eruption and rest in an endless routine, and lets the derived traps throw or ignite
 * cars that enter. With the defaults a cycle lasts 4 seconds, 3 of them erupting.
 */
#include "gameplay/weapons/traps/geysers.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "gameplay/cars/car.h"

namespace gm {

void Geyser::StartGayser() {
    TriggerGO->SetActive(true);
    ParticleSystemGeyser->Play();
    Switched.Fire(true);
}

void Geyser::EndGayser() {
    TriggerGO->SetActive(false);
    ParticleSystemGeyser->Stop();
    Switched.Fire(false);
}

Routine Geyser::Deleyer() {
    while (true) {
        StartGayser();
        co_await Seconds(TimeTurnOnGayser);
        EndGayser();
        co_await Seconds(TimeTurnOffGayser);
    }
}

bool Trap_Geyser::PushUP(Collider& collider) const {
    const Ref<RigidBody> body = collider.node().Get<RigidBody>();
    if (!body)
        return false;
    // Slowed before the push, so that a fast fall does not swallow the throw: a fall at 12 meets
    // it at 4.
    body->SetVelocity(body->Velocity() / 3);
    body->AddForce(Vec3::Up * (ForcePower * body->Mass()));
    return true;
}

void Trap_Geyser::OnTriggerEnter_TrapAction(Collider& other, Car& car) {
    // No push means no damage either.
    if (PushUP(other))
        car.GetDmgByType(node(), Car::DamageType::Undefine, Damage, nullptr);
}

void Trap_Fire_Geyser::OnTriggerEnter_TrapAction(Collider&, Car& car) {
    car.Flame(flameDuring, flameDamagePerFrame, flameType);
}

} // namespace gm
