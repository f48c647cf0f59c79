#pragma once

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vec.h"
#include "engine/particles/life_curve.h"
#include "engine/particles/particle_atlas.h"

namespace gm {

class Mesh;

// Each particle draws its own value from between the two.
struct Between {
    float Min = 0;
    float Max = 0;

    constexpr Between(float value = 0) : Min(value), Max(value) {}
    constexpr Between(float min, float max) : Min(min), Max(max) {}
};

enum class ParticleFacing {
    Camera,
    Backdrop, // faces the camera too, but from behind whatever stands at its position
    Motion,   // points the way it flies
    Outward,  // grows from its position along the direction it was sent in, even at rest: jets and muzzle flames
    Ground,   // lies flat; on the floor, unless it is Local
};

// One kind of particle in an effect. Positions, directions and lengths are in the space of the system's node.
struct Emitter {
    // What it looks like.
    ParticleSprite Sprite = ParticleSprite::Puff;
    std::shared_ptr<const gm::Mesh> Mesh{}; // a tumbling solid about a unit across, in place of the sprite
    ParticleFacing Facing = ParticleFacing::Camera;
    bool Additive = false;

    // When it is emitted.
    float Delay = 0;            // seconds after Play
    int Burst = 0;              // at once
    float Rate = 0;             // a second, starting with one at once
    float RatePerUnit = 0;      // for each unit the node travels
    float Duration = kInfinity; // seconds that the two rates last

    // Where it starts.
    bool Local = false; // moves with the node; otherwise it is left behind in the world
    Vec3 Offset{};
    Vec3 Scatter{}; // half the size of a box round the offset
    Vec3 Direction{0, 1, 0};
    Between Cone{0, 180}; // degrees away from Direction: 90 makes a ring. A burst is spaced evenly round it.
    Between Radius{};     // a head start along its direction

    // How it moves.
    Between Life = 1;  // seconds
    Between Speed{};   // negative flies inward
    float Drag = 0;    // it travels Speed / Drag in all
    float Gravity = 0; // negative rises
    float Orbit = 0;   // degrees a second round the node's up axis
    bool Bounces = false;

    // How it changes.
    Between Size = 1;  // its width
    float Stretch = 1; // length over width
    Between Angle{};   // degrees
    Between Spin{};    // degrees a second
    float Flutter = 0; // times a second that it turns over, like a scrap of paper
    LifeCurve<float> SizeOverLife = 1.f;
    LifeCurve<Color> ColorOverLife = Color{1, 1, 1, 1};
    std::vector<Color> Tints{}; // particles take these in turn

    bool HasRate() const { return Rate > 0 || RatePerUnit > 0; }
    // Seconds after Play at which its last particle is emitted.
    float EndTime() const { return Delay + (HasRate() ? Duration : 0); }
};

} // namespace gm
