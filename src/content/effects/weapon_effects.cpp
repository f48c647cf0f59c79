/*
 * Builds the effects of shots, impacts, fires, hazards and engines. The unnamed namespace holds
 * recipes that turn a size, a colour or a Heat into one Emitter; the public functions layer these
 * with shared recipes and pass them to Compose on the caller's node, except Tracer, which adds a
 * TrailRenderer. Recipes that take a count get 0 where Streaming supplies a rate instead. Emitters
 * are plain values, so a field set after a recipe returns replaces its choice for that effect
 * alone.
 */
#include "content/effects/effects.h"
#include "content/effects/recipes.h"
#include "engine/particles/trail_renderer.h"

namespace gm::effects {
namespace {

Emitter MuzzleFlame(Color color, float width) {
    return {.Sprite = Jet,
            .Facing = Facing::Outward,
            .Burst = 1,
            .Local = true,
            .Direction = Vec3::Forward,
            .Cone = 0,
            .Life = 0.1f,
            .Size = width,
            .Stretch = 2.6f,
            .SizeOverLife = kDwindle,
            .ColorOverLife = color};
}

// Flames over an area as wide as `size`.
Emitter Tongues(const Heat& heat, float size, float perSecond) {
    // Offset, scatter, speed, lift and particle size grow with `size` while life does not, so a
    // larger fire also stands taller: at 2.1 the flames set off at 1.05 to 1.89. Gravity is
    // negative, so they gain speed as they rise.
    return {.Sprite = Flame,
            .Rate = perSecond,
            .Local = true,
            .Offset = {0, size * 0.15f, 0},
            .Scatter = {size * 0.3f, 0, size * 0.3f},
            .Cone = {0, 12},
            .Life = {0.35f, 0.55f},
            .Speed = {size * 0.5f, size * 0.9f},
            .Gravity = -size,
            .Size = {size * 0.5f, size * 0.75f},
            .Stretch = 1.3f,
            .Angle = {-10, 10},
            .SizeOverLife = kPop,
            .ColorOverLife = Cooling(heat)};
}

// Begins at 0.6 of the size above the node, where Tongues begins at 0.15, so the smoke comes out
// over the flames.
Emitter Fumes(Color color, float size, float perSecond) {
    return {.Sprite = Puff,
            .Rate = perSecond,
            .Offset = {0, size * 0.6f, 0},
            .Cone = {0, 25},
            .Life = {0.7f, 1},
            .Speed = {size * 0.7f, size},
            .Size = {size * 0.35f, size * 0.55f},
            .Angle = {-25, 25},
            .Spin = {-40, 40},
            .SizeOverLife = kSwell,
            .ColorOverLife = color};
}

Emitter Embers(Color color, ParticleSprite sprite, float size) {
    return {.Sprite = sprite,
            .Rate = 10,
            .Scatter = {0.7f, 0.2f, 0.7f},
            .Cone = {0, 35},
            .Life = {0.5f, 0.9f},
            .Speed = {2, 4},
            .Size = {size * 0.6f, size},
            .SizeOverLife = kDwindle,
            .ColorOverLife = color};
}

Emitter FireStream(const Heat& heat, Vec3 direction, float length, float width) {
    // The speed is derived from the longest life, so a particle that lives the full 0.36 covers
    // just the length asked for. For a length of 2 that is a speed of about 5.6, and the shortest
    // life, 0.288, ends at 1.6, which frays the tip. Changing this constant alters the pace of the
    // jet but not its reach.
    constexpr float kSeconds = 0.36f;
    return {.Sprite = heat.Cloud,
            .Rate = 32,
            .Local = true,
            .Direction = direction,
            .Cone = {0, 11},
            .Life = {kSeconds * 0.8f, kSeconds},
            .Speed = length / kSeconds,
            .Size = {width * 0.75f, width},
            .Angle = {0, 360},
            .Spin = {-120, 120},
            .SizeOverLife = {{0, 0.2f}, {0.7f, 1}, {1, 0.15f}},
            .ColorOverLife = Cooling(heat)};
}

// A sprite that seems to stay: each hands over to the next in the same pose. It looks the same every `turn` degrees.
Emitter Turning(ParticleSprite sprite, Color color, float size, float turn, float seconds) {
    // Two sprites are alive at once, half a life apart, and each turns by `turn` in that half. For
    // 90 degrees and 1.6 seconds, one is born every 0.8 seconds and spins at 112.5 degrees a
    // second, so it has turned 90 when the next starts. While one fades over the first or last
    // fifth of its life, the other is at full colour. A turn of 0 holds the sprite still.
    return {.Sprite = sprite,
            .Facing = Facing::Ground,
            .Rate = 2 / seconds,
            .Local = true,
            .Life = seconds,
            .Size = size,
            .Spin = 2 * turn / seconds,
            .ColorOverLife = {{0, color.WithAlpha(0)}, {0.2f, color}, {0.8f, color}, {1, color.WithAlpha(0)}}};
}

} // namespace

ParticleSystem& AlienLaserImpact(Node& node) {
    return Compose(node, {Pop(Splat, kAlienPink, 1.9f, 0.26f), Drops({kAcid, kAlienPink}, 1.2f, 6),
                          Pop(Twinkle, kSlime.Core, 1.4f, 0.18f)});
}

ParticleSystem& LaserImpact(Node& node) {
    return Compose(node, {Light(kPlasma.Deep, 2.2f, 0.2f), AirRing(kPlasma.Bright, 1.7f, 0.24f),
                          Sparks(kPlasma.Deep, 1.4f, 6), Pop(Flash, kWhite, 1.5f, 0.18f)});
}

ParticleSystem& BulletImpact(Node& node) {
    return Compose(node, {Sparks(kFire.Bright, 1.4f, 6), Pop(Burst, kFire.Deep, 1.3f, 0.16f),
                          Pop(Burst, kFire.Core, 0.8f, 0.15f)});
}

ParticleSystem& MuzzleFlash(Node& node) {
    // MuzzleFlame is already local to the node, so only the Pop layers are wrapped in Attached.
    return Compose(node, {MuzzleFlame(kFire.Bright, 0.42f), Attached(Pop(Burst, kFire.Deep, 1, 0.11f)),
                          Attached(Pop(Burst, kFire.Core, 0.62f, 0.1f))});
}

ParticleSystem& CannonFlash(Node& node) {
    // The cone starts at 30 degrees, which leaves the middle free for the flames.
    Emitter smoke = Aimed(Vec3::Forward, {30, 75}, Smoke(kWhite, 1.5f, 6));
    smoke.Life = {0.35f, 0.55f};
    return Compose(node, {smoke, MuzzleFlame(kFire.Deep, 0.9f), MuzzleFlame(kFire.Core, 0.55f),
                          Attached(Pop(Burst, kFire.Bright, 1.5f, 0.14f)), Attached(Pop(Flash, kWhite, 1.2f, 0.12f))});
}

ParticleSystem& EnergyFlash(Node& node, Color color) {
    return Compose(node, {Attached(Light(color, 1.8f, 0.16f)), Attached(AirRing(color, 1.2f, 0.18f)),
                          MuzzleFlame(color, 0.45f), Attached(Pop(Twinkle, kWhite, 1.1f, 0.13f))});
}

TrailRenderer& Tracer(Node& node, Color color, float width) {
    return node.Add<TrailRenderer>(TrailSettings{.Lifetime = 0.14f,
                                                 .Width = width,
                                                 .SegmentLength = 0.8f,
                                                 .ColorOverLife = {{0, Lighter(color, 0.5f)}, {0.5f, color}}});
}

ParticleSystem& Burning(Node& node) {
    return Compose(node, {Fumes(kBlaze.Smoke, 2.2f, 7), Tongues(kBlaze, 2.1f, 16), Tongues(kFire, 1.3f, 10),
                          Embers(kFire.Bright, Disc, 0.16f)});
}

ParticleSystem& VoidBurning(Node& node) {
    // Only four values are given: the Cloud sprite, which FireStream reads, keeps its default, as
    // Tongues draws with Flame instead.
    constexpr Heat kDarkFire{kVoid.Deep, kVoid.Deep, kVoid.Smoke, kInk};
    Emitter wisps = Attached(Embers(kVoid.Core, Twinkle, 0.5f));
    wisps.Orbit = 320;
    return Compose(node, {Fumes(kVoid.Smoke, 2.4f, 7), Tongues(kDarkFire, 2.4f, 16), Tongues(kVoid, 1.4f, 12), wisps});
}

ParticleSystem& Shock(Node& node) {
    const Emitter arcs{.Sprite = Bolt,
                       .Rate = 30,
                       .Local = true,
                       .Offset = {0, 0.4f, 0},
                       .Cone = {20, 100},
                       .Radius = {0.7f, 1.2f},
                       .Life = {0.1f, 0.18f},
                       .Size = {1.1f, 1.7f},
                       .Stretch = 1.2f,
                       .Angle = {0, 360}};
    return Compose(node, {Attached(Streaming(3, GroundRing(Ring, kPlasma.Bright, 4.2f, 0.35f))),
                          Attached(Streaming(8, Light(kPlasma.Deep, 4, 0.2f))), arcs,
                          Streaming(14, Sparks(kPlasma.Bright, 2, 0))});
}

ParticleSystem& BombMarker(Node& node) {
    return Compose(
        node, {Turning(Target, kRed, 2.6f, 90, 1.6f), Attached(Streaming(2, GroundRing(Ring, kYellow, 3.8f, 0.6f)))});
}

ParticleSystem& FuseSparks(Node& node) {
    Emitter sparks = Streaming(20, Sparks(kFire.Bright, 0.55f, 0));
    sparks.Size = {0.04f, 0.06f};
    return Compose(node, {sparks, Attached(Streaming(16, Pop(Burst, kFire.Deep, 0.5f, 0.12f))),
                          Attached(Streaming(16, Pop(Twinkle, kFire.Core, 0.45f, 0.12f)))});
}

ParticleSystem& SmallFire(Node& node) {
    return Compose(node, {Fumes(kBlaze.Smoke, 0.9f, 3), Tongues(kBlaze, 1, 11)});
}

ParticleSystem& FlameJet(Node& node) {
    // Both streams live equally long, so the inner one, reaching 1.4 instead of 2, also moves
    // slower.
    return Compose(node, {FireStream(kBlaze, Vec3::Forward, 2, 1.15f), FireStream(kFire, Vec3::Forward, 1.4f, 0.65f)});
}

ParticleSystem& VoidFlameJet(Node& node) {
    return Compose(node, {FireStream(kVoid, Vec3::Forward, 2, 1.3f),
                          Streaming(10, Aimed(Vec3::Forward, {0, 22}, Attached(Twinkles({kVoid.Core}, 2.2f, 0))))});
}

ParticleSystem& BlackHole(Node& node) {
    // The motes, rings and swirls are all sized from this. A mote starts 5 out and moves inward at
    // 5 / 0.8 = 6.25, so in its life of 0.7 it covers 4.375 and ends 0.625 short of the centre. A
    // life over 0.8 would carry it through and out on the far side.
    constexpr float kPull = 5;
    const Emitter infall{.Sprite = Twinkle,
                         .Rate = 36,
                         .Local = true,
                         .Cone = {75, 90},
                         .Radius = kPull,
                         .Life = 0.7f,
                         .Speed = -kPull / 0.8f,
                         .Orbit = -240,
                         .Size = {0.4f, 0.8f},
                         .SizeOverLife = kSwell,
                         .Tints = {kWhite, kVoid.Core, kVoid.Bright}};
    Emitter tightening = Attached(Streaming(2.5f, GroundRing(Ring, kVoid.Bright, kPull * 2, 0.8f)));
    tightening.SizeOverLife = {{0, 1}, {1, 0.1f}};
    tightening.ColorOverLife = Breathing(kVoid.Bright);
    // A swirl spins at 2 * 120 / seconds, so the inner one turns at 480 degrees a second against
    // 300 for the outer. The glow and the disc get a turn of 0 and stay still.
    return Compose(node,
                   {Turning(Glow, kInk.WithAlpha(0.6f), kPull * 2.4f, 0, 1),
                    Turning(Swirl, kVoid.Deep, kPull * 1.9f, 120, 0.8f), Turning(Swirl, kVoid.Bright, kPull, 120, 0.5f),
                    tightening, Turning(Disc, kInk, kPull * 0.5f, 0, 0.5f), infall});
}

ParticleSystem& RocketExhaust(Node& node) {
    const Emitter smoke{.Sprite = Puff,
                        .Rate = 8,
                        .RatePerUnit = 2,
                        .Offset = {0, 0, -0.5f},
                        .Direction = Vec3::Back,
                        .Cone = {0, 30},
                        .Life = {0.35f, 0.55f},
                        .Speed = {0.5f, 1.5f},
                        .Size = {0.45f, 0.7f},
                        .Angle = {-30, 30},
                        .SizeOverLife = kPop};
    return Compose(node, {smoke, FireStream(kFire, Vec3::Back, 0.8f, 0.42f)});
}

ParticleSystem& WaterGeyser(Node& node) {
    // Lets water run through FireStream: the colours are pale, and Puff fills the Cloud member,
    // the sprite the stream is drawn with.
    constexpr Heat kWater{kWhite, kGlass, kWhite, kWhite, Puff};
    Emitter spray = Streaming(24, Drops({kGlass, kWhite}, 1.8f, 0));
    spray.Offset = {0, 3.6f, 0};
    // The column climbs at 4.6 / 0.36, about 12.8 a second, and needs some 0.28 seconds to get to
    // 3.6, so the spray waits about that long.
    spray.Delay = 0.25f;
    return Compose(node, {Streaming(3, GroundRing(Ring, kWhite, 4, 0.6f)), Streaming(16, Skirt(kWhite, 3.2f, 0)),
                          FireStream(kWater, Vec3::Up, 4.6f, 1.7f), spray});
}

ParticleSystem& FireGeyser(Node& node) {
    Emitter smoke = Fumes(kBlaze.Smoke, 2.4f, 8);
    // Replaces the height of 1.44 that Fumes derives from the size, to put the smoke near the top
    // of a column 4.2 high.
    smoke.Offset = {0, 3.2f, 0};
    smoke.Delay = 0.25f;
    return Compose(node,
                   {smoke, FireStream(kBlaze, Vec3::Up, 4.2f, 2.1f), FireStream(kFire, Vec3::Up, 3, 1.2f),
                    Tongues(kFire, 1.5f, 12), Streaming(14, Aimed(Vec3::Up, {5, 35}, Sparks(kFire.Bright, 3.6f, 0)))});
}

} // namespace gm::effects
