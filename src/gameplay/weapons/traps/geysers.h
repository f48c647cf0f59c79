#pragma once

#include "engine/core/event.h"
#include "gameplay/game/pool.h"
#include "gameplay/weapons/traps/trap.h"

namespace gm {

class ParticleSystem;

// Erupts and rests in turn, beginning with an eruption. Its trigger is there only while it erupts.
class Geyser : public Trap {
public:
    Ref<Node> TriggerGO;
    Ref<ParticleSystem> ParticleSystemGeyser;
    float TimeTurnOnGayser = 3;
    float TimeTurnOffGayser = 1;
    Event<bool> Switched;

    void StartGayser();
    void EndGayser();

private:
    void OnStart() override { StartRoutine(Deleyer()); }
    Routine Deleyer();
};

// Throws cars upward, and hurts them a little.
class Trap_Geyser : public Geyser {
public:
    float ForcePower = 10000; // an acceleration, for one step
    float Damage = 25;

    // False when the collider's own node has no body.
    bool PushUP(Collider& collider) const;

private:
    void OnTriggerEnter_TrapAction(Collider& other, Car& car) override;
};

// Sets cars on fire.
class Trap_Fire_Geyser : public Geyser {
public:
    float flameDamagePerFrame = 0.1f;
    float flameDuring = 3;
    Pool::FlamesOnCar flameType = Pool::FlamesOnCar::none;

private:
    void OnTriggerEnter_TrapAction(Collider& other, Car& car) override;
};

} // namespace gm
