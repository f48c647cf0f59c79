#pragma once

#include "engine/math/color.h"

#include <span>
#include <string_view>

namespace gm {
class Node;
class ParticleSystem;
class TrailRenderer;
} // namespace gm

// Each function puts one effect on a node and returns it (see docs/effects.md). It plays whenever the node is
// activated. Sizes suit a car three units long; scale the node for others.
namespace gm::effects {

using Effect = ParticleSystem& (*)(Node&);

// Explosions, which end by themselves.
ParticleSystem& CarExplosion(Node& node);
ParticleSystem& SmallExplosion(Node& node);
ParticleSystem& AirBurst(Node& node);
ParticleSystem& Firework(Node& node);
ParticleSystem& BlazingExplosion(Node& node);
ParticleSystem& BigBlast(Node& node);
ParticleSystem& LowBlast(Node& node);
ParticleSystem& MediumBlast(Node& node);
ParticleSystem& FlashBlast(Node& node);
ParticleSystem& VoidBlast(Node& node);
ParticleSystem& AcidBlast(Node& node);
ParticleSystem& AlienDeath(Node& node);

// Shots and blows, which end by themselves. Muzzle flashes point along +Z.
ParticleSystem& AlienLaserImpact(Node& node);
ParticleSystem& LaserImpact(Node& node);
ParticleSystem& BulletImpact(Node& node);
ParticleSystem& MuzzleFlash(Node& node);
ParticleSystem& CannonFlash(Node& node);
ParticleSystem& EnergyFlash(Node& node, Color color);
ParticleSystem& BiteFlash(Node& node);

// Things that go on until they are stopped.
ParticleSystem& Burning(Node& node);
ParticleSystem& VoidBurning(Node& node);
ParticleSystem& Shock(Node& node);
ParticleSystem& BombMarker(Node& node);
ParticleSystem& FuseSparks(Node& node);
ParticleSystem& SmallFire(Node& node);     // a burning scrap, a pilot light
ParticleSystem& FlameJet(Node& node);      // along +Z, two units long
ParticleSystem& VoidFlameJet(Node& node);  // the same in violet
ParticleSystem& BlackHole(Node& node);     // pulls in from five units away
ParticleSystem& RocketExhaust(Node& node); // along -Z
ParticleSystem& WaterGeyser(Node& node);
ParticleSystem& FireGeyser(Node& node);

// Cars. Exhausts blow along +Z, as a car's exhaust mounts look; dust and trails belong where the tyre meets the ground.
ParticleSystem& BiteSparks(Node& node);              // waits for Play, and goes on until Stop
ParticleSystem& BiteScraps(Node& node, Color paint); // the same
ParticleSystem& TurboFlame(Node& node);
ParticleSystem& Exhaust(Node& node);
ParticleSystem& WheelDust(Node& node); // by the distance driven
ParticleSystem& LandingDust(Node& node);
ParticleSystem& Splash(Node& node);
ParticleSystem& Heal(Node& node);
TrailRenderer& TyreTrail(Node& node, float width = 0.4f); // starts switched off
TrailRenderer& Tracer(Node& node, Color color, float width = 0.2f);

// Pickups and rewards.
ParticleSystem& Glint(Node& node, Color color); // endless
ParticleSystem& Halo(Node& node, Color color);  // endless rays behind a prize, two units clear of any floor
ParticleSystem& Collected(Node& node, Color color);
ParticleSystem& Poof(Node& node); // something appears, vanishes or turns into something else
ParticleSystem& CocoonBurst(Node& node);
ParticleSystem& Confetti(Node& node);
ParticleSystem& ConfettiFountain(Node& node); // endless

struct NamedEffect {
    std::string_view Name;
    Effect Build;
};

// The explosions, impacts and burning effects, by the names of their lists in the pool.
std::span<const NamedEffect> Pooled();

} // namespace gm::effects
