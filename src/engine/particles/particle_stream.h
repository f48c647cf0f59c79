#pragma once

#include "engine/math/random.h"
#include "engine/particles/emitter.h"

#include <span>

namespace gm {

class DynamicGeometry;

struct ParticleFloor {
    Vec3 Point;
    Vec3 Normal = Vec3::Up;
};

// Where a system's node is in this frame.
struct ParticleOrigin {
    Vec3 Position;
    Vec3 LastPosition;
    Quat Rotation;
    float Scale = 1;
    ParticleFloor Floor;

    Vec3 ToWorld(Vec3 local) const { return Position + Rotation * local * Scale; }
};

// Its vectors are in the world, or in the node's space if its emitter is Local.
struct Particle {
    Vec3 Position;
    Vec3 Velocity;
    Vec3 Heading; // the direction it was sent in
    Color Tint;
    float Age = 0;
    float Life = 0;
    float Size = 0;
    float Angle = 0;
    float Spin = 0;
    float FloorHeight = 0;
};

// The living particles of one emitter, oldest first.
class ParticleStream {
public:
    // Starts the emitter's schedule again. Particles in flight stay.
    void Restart();
    void Clear() { _particles.clear(); }

    // Emits what falls due between two times since Play.
    void Emit(const Emitter& emitter, const ParticleOrigin& origin, float from, float to, RandomStream& random);
    void Advance(const Emitter& emitter, const ParticleOrigin& origin, float seconds);
    void Draw(const Emitter& emitter, const ParticleOrigin& origin, DynamicGeometry& geometry) const;

    std::span<const Particle> Particles() const { return _particles; }
    // No particle reaches farther than this from the origin.
    float Reach() const { return _reach; }

private:
    Particle& Spawn(const Emitter& emitter, const ParticleOrigin& origin, float bearing, RandomStream& random);

    std::vector<Particle> _particles;
    float _owed = 0; // the part of a particle that the rates have earned so far
    float _reach = 0;
    bool _hasBegun = false;
    size_t _nextTint = 0;
};

} // namespace gm
