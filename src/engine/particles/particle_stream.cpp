/*
 * Runs the life of one emitter's particles: Emit works out how many fall due in a time step, Spawn
 * draws their random values, and Advance ages, moves and removes them. A Local particle stays in
 * the node's space, while any other is converted to the world once, at birth, and no longer
 * follows the node. Emit carries the unfinished part of a particle from step to step, so the steps
 * it is given should join without gaps or overlaps.
 */
#include "engine/particles/particle_stream.h"

namespace gm {
namespace {

constexpr float kLongestStride = 4;   // a node that moves farther in a frame was put there, and leaves no wake
constexpr float kBurstJitter = 0.35f; // of the spacing between a burst's particles
constexpr float kBounce = 0.45f;
constexpr float kBounceGrip = 0.6f;

float Pick(Between range, RandomStream& random) {
    return random.Range(range.Min, range.Max);
}

// Evenly over the band of the sphere that the cone covers. The bearing is in turns.
Vec3 PickHeading(const Emitter& emitter, float bearing, RandomStream& random) {
    // The area of a sphere between two parallel planes depends only on their distance, so an even
    // choice of cosine is even over the surface; an even choice of angle would crowd the pole. A
    // cone of 60 to 90 draws from 0.5 down to 0.
    const float along = random.Range(std::cos(emitter.Cone.Min * kDegToRad), std::cos(emitter.Cone.Max * kDegToRad));
    const float across = std::sqrt(std::max(1 - along * along, 0.f));
    const float angle = bearing * 2 * kPi;
    return Quat::LookRotation(emitter.Direction) * Vec3{across * std::cos(angle), across * std::sin(angle), along};
}

void Bounce(Particle& particle) {
    // For a Local particle FloorHeight stays 0, the level of the node's origin in its own space.
    const float restingHeight = particle.FloorHeight + particle.Size * 0.4f;
    // One that is already rising is left alone, or its bounce would be turned back into the floor.
    if (particle.Position.y >= restingHeight || particle.Velocity.y >= 0)
        return;
    particle.Position.y = restingHeight;
    // A velocity of (5, -10, 0) becomes (3, 4.5, 0).
    particle.Velocity = particle.Velocity * Vec3{kBounceGrip, -kBounce, kBounceGrip};
    particle.Spin *= kBounceGrip;
}

} // namespace

void ParticleStream::Restart() {
    // The next Emit that passes the Delay resets what is owed and fires the burst. Tints carry on
    // where they were.
    _hasBegun = false;
}

void ParticleStream::Emit(const Emitter& emitter, const ParticleOrigin& origin, float from, float to,
                          RandomStream& random) {
    if (to <= emitter.Delay)
        return;

    if (!std::exchange(_hasBegun, true)) {
        // Owing a whole particle makes Rate emit one at once; RatePerUnit alone starts from
        // nothing.
        _owed = emitter.Rate > 0 ? 1 : 0;
        const float firstBearing = random.Value();
        // A burst whose moment passed while emission was off is not made up for.
        const int count = from <= emitter.Delay ? emitter.Burst : 0;
        // Bearings are in turns. Of 8 particles each has 45 degrees and strays up to 15.75, so
        // neighbours stay at least 13.5 apart.
        for (int i = 0; i < count; ++i)
            Spawn(emitter, origin, firstBearing + (i + random.Range(-kBurstJitter, kBurstJitter)) / count, random);
    }
    // Must follow the burst: without a rate, EndTime is the Delay itself.
    if (from >= emitter.EndTime() || !emitter.HasRate())
        return;

    const Vec3 travel = origin.Position - origin.LastPosition;
    const Vec3 stride = travel.Length() < kLongestStride ? travel : Vec3::Zero;
    const float earned = emitter.Rate * (to - from) + emitter.RatePerUnit * stride.Length();
    // Owing 0.4 and earning 2.3 makes 2.7: two particles, and 0.7 kept. They are set back by 1.7 /
    // 2.3 and 0.7 / 2.3 of the stride, the first one farthest.
    for (_owed += earned; _owed >= 1; _owed -= 1) {
        Particle& particle = Spawn(emitter, origin, random.Value(), random);
        // Spread along the way the node came, so that a fast one leaves no clumps.
        if (!emitter.Local && earned > 0)
            particle.Position -= stride * Clamp01((_owed - 1) / earned);
    }
}

Particle& ParticleStream::Spawn(const Emitter& emitter, const ParticleOrigin& origin, float bearing,
                                RandomStream& random) {
    const Vec3 heading = PickHeading(emitter, bearing, random);
    const Vec3 scatter{Pick({-1, 1}, random), Pick({-1, 1}, random), Pick({-1, 1}, random)};
    // The reference holds only until _particles next grows or shrinks; Emit is done with it before
    // it spawns again. The random values are drawn in the order written, so a new Pick alters all
    // that follow.
    Particle& particle = _particles.emplace_back(Particle{
        .Position = emitter.Offset + emitter.Scatter * scatter + heading * Pick(emitter.Radius, random),
        .Velocity = heading * Pick(emitter.Speed, random),
        .Heading = heading,
        .Tint = emitter.Tints.empty() ? Color::White : emitter.Tints[_nextTint++ % emitter.Tints.size()],
        .Life = Pick(emitter.Life, random),
        .Size = Pick(emitter.Size, random),
        .Angle = Pick(emitter.Angle, random),
        .Spin = Pick(emitter.Spin, random),
    });
    if (emitter.Local)
        return particle;

    particle.Position = origin.ToWorld(particle.Position);
    particle.Velocity = origin.Rotation * particle.Velocity * origin.Scale;
    particle.Heading = origin.Rotation * heading;
    particle.Size *= origin.Scale;
    particle.FloorHeight = origin.Floor.Point.y;
    // Keeps the sideways offset from the node but drops it onto the plane of the floor.
    if (emitter.Facing == ParticleFacing::Ground)
        particle.Position =
            origin.Floor.Point + ProjectOnPlane(particle.Position - origin.Position, origin.Floor.Normal);
    return particle;
}

void ParticleStream::Advance(const Emitter& emitter, const ParticleOrigin& origin, float seconds) {
    // Reset before the early return, so an empty stream has no reach and is not drawn.
    _reach = 0;
    if (_particles.empty())
        return;

    const float toWorld = emitter.Local ? origin.Scale : 1;
    const Vec3 centre = emitter.Local ? Vec3::Zero : origin.Position;
    const Quat orbit = Quat::AngleAxis(emitter.Orbit * seconds, emitter.Local ? Vec3::Up : origin.Rotation * Vec3::Up);
    const float fall = emitter.Gravity * seconds * (emitter.Local ? 1 : origin.Scale);
    // Exponential decay slows a particle equally over a second however many frames it is cut into.
    const float slowing = std::exp(-emitter.Drag * seconds);
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        particle.Velocity.y -= fall;
        particle.Velocity *= slowing;
        particle.Position += particle.Velocity * seconds;
        particle.Angle += particle.Spin * seconds;
        if (emitter.Orbit != 0) {
            // The centre of a particle in the world is where the node is now, so it goes on
            // circling a node that moves.
            particle.Position = centre + orbit * (particle.Position - centre);
            particle.Velocity = orbit * particle.Velocity;
        }
        if (emitter.Bounces)
            Bounce(particle);
        // The whole length, not half, since an Outward card extends entirely to one side of its
        // position.
        const float extent = particle.Size * std::max(emitter.Stretch, 1.f);
        _reach = std::max(_reach, (Distance(particle.Position, centre) + extent) * toWorld);
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Life; });
}

} // namespace gm
