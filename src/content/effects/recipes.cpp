/*
 * Makes the single emitters that the effects are built from, and puts finished lists of them on a
 * node. Each recipe returns a plain value scaled from a size or a reach, and the wrappers take an
 * emitter by value, change a few fields and return it, so calls can be nested freely. Compose ends
 * the chain by adding the particle system; ComposeOnGround also gives it a way to find the ground.
 */
#include "content/effects/recipes.h"

#include "content/kit/model/model.h"
#include "engine/physics/physics.h"
#include "gameplay/game/layers.h"

namespace gm::effects {
namespace {

constexpr Between kAnyAngle{0, 360};

// White, to be tinted.
void Chunk(models::Builder& m) {
    // The outline starts and ends at radius 0, which closes the chunk at both ends.
    m.Lathe({{0, -0.35f}, {0.62f, -0.35f}, {0.45f, 0.35f}, {0, 0.35f}}, kWhite)
        .Sides(5)
        .Faceted()
        .Scale(1, 1, 0.8f)
        .Ink(0.8f);
}

// Returns nothing when no ground lies within reach. From 2 units up the ray hits after 2.5; from 7
// units up its length of 6.5 falls short.
std::optional<ParticleFloor> GroundBelow(Vec3 position) {
    constexpr float kAbove = 0.5f, kBelow = 6; // an effect may start a little under the surface
    const auto hit =
        Physics::Raycast(position + Vec3::Up * kAbove, Vec3::Down, kAbove + kBelow, MaskOf(Layers::kGround));
    if (!hit)
        return std::nullopt;
    return ParticleFloor{hit->Point, hit->Normal};
}

} // namespace

// Keeps the hue and lowers only the alpha, so the colour does not darken on its way out. Pass a
// `from` below 1, or both keys fall together at the end.
LifeCurve<Color> Fading(Color color, float from) {
    return {{from, color}, {1, color.WithAlpha(0)}};
}

// Two particles half a life apart add up evenly: at a quarter and three quarters of their lives
// each has half the alpha.
LifeCurve<Color> Breathing(Color color) {
    return {{0, color.WithAlpha(0)}, {0.5f, color}, {1, color.WithAlpha(0)}};
}

// Bright appears twice to hold it: in a life of 0.6 seconds it lasts from 0.09 to 0.24, and Deep
// is reached at 0.45.
LifeCurve<Color> Cooling(const Heat& heat) {
    return {{0, heat.Core}, {0.15f, heat.Bright}, {0.4f, heat.Bright}, {0.75f, heat.Deep}};
}

Emitter Pop(ParticleSprite sprite, Color color, float size, float seconds) {
    return {.Sprite = sprite,
            .Burst = 1,
            .Life = seconds,
            .Size = size,
            .Angle = {-25, 25},
            .Spin = {-50, 50},
            .SizeOverLife = kPop,
            .ColorOverLife = color};
}

// Replaces any alpha in the given colour with 0.55.
Emitter Light(Color color, float size, float seconds) {
    return {.Sprite = Glow,
            .Additive = true,
            .Burst = 1,
            .Life = seconds,
            .Size = size,
            .ColorOverLife = Fading(color.WithAlpha(0.55f), 0.2f)};
}

// Sizes, speeds and lift all grow with `size`, while drag and life stay fixed, so the shape is
// kept at any scale. A size of 3.8 gives balls 1.37 to 1.9 wide.
Emitter Fireballs(const Heat& heat, float size, int count) {
    return {.Sprite = heat.Cloud,
            .Burst = count,
            .Cone = {35, 100},
            .Radius = size * 0.08f,
            .Life = {0.5f, 0.7f},
            .Speed = {size * 2.2f, size * 2.9f},
            .Drag = 10,
            .Gravity = -size * 1.6f,
            .Size = {size * 0.36f, size * 0.5f},
            .Angle = {-30, 30},
            .Spin = {-60, 60},
            .SizeOverLife = kPop,
            .ColorOverLife = Cooling(heat)};
}

// Half the size halves the speeds, which keeps these balls near the middle. Their own size is then
// set again, larger than half scale would give, and their shorter life lets the outer fire outlast
// them.
Emitter FireHeart(const Heat& heat, float size) {
    Emitter heart = Fireballs(heat, size * 0.5f, 5);
    heart.Life = {0.4f, 0.52f};
    heart.Size = {size * 0.26f, size * 0.34f};
    heart.ColorOverLife = {{0, kWhite}, {0.3f, heat.Core}, {1, heat.Bright}};
    return heart;
}

// Lives longer than Fireballs and swells later, so it takes over as the fire shrinks. The three
// shades keep the puffs apart where they overlap.
Emitter Smoke(Color color, float size, int count) {
    return {.Sprite = Puff,
            .Burst = count,
            .Cone = {15, 75},
            .Radius = size * 0.24f,
            .Life = {0.65f, 0.95f},
            .Speed = {size * 1.4f, size * 2.1f},
            .Drag = 6,
            .Gravity = -size * 2,
            .Size = {size * 0.3f, size * 0.46f},
            .Angle = {-25, 25},
            .Spin = {-35, 35},
            .SizeOverLife = kSwell,
            .Tints = {color, Lighter(color, 0.14f), Darker(color, 0.15f)}};
}

// The cone is almost flat and no gravity is set, so the puffs hug the ground.
Emitter Skirt(Color color, float size, int count) {
    return {.Sprite = Puff,
            .Burst = count,
            .Cone = {86, 90},
            .Radius = size * 0.15f,
            .Life = {0.4f, 0.6f},
            .Speed = {size * 2, size * 2.4f},
            .Drag = 6,
            .Size = {size * 0.14f, size * 0.21f},
            .Angle = {-30, 30},
            .SizeOverLife = kPop,
            .ColorOverLife = color};
}

Emitter GroundRing(ParticleSprite sprite, Color color, float size, float seconds) {
    return {.Sprite = sprite,
            .Facing = Facing::Ground,
            .Burst = 1,
            .Life = seconds,
            .Size = size,
            .SizeOverLife = kSpread,
            .ColorOverLife = Fading(color)};
}

// The same ring turned to the camera, so it looks round from any side.
Emitter AirRing(Color color, float size, float seconds) {
    Emitter ring = GroundRing(Ring, color, size, seconds);
    ring.Facing = Facing::Camera;
    return ring;
}

// Splashes to full size in 0.06 * 2.2 = 0.13 seconds and holds its colour for 1.1. The random
// angle keeps repeated stains from looking alike.
Emitter Stain(Color color, float size) {
    return {.Sprite = Splat,
            .Facing = Facing::Ground,
            .Burst = 1,
            .Life = 2.2f,
            .Size = size,
            .Angle = kAnyAngle,
            .SizeOverLife = {{0, 0.3f}, {0.06f, 1}},
            .ColorOverLife = Fading(color)};
}

Emitter Scorch(float size) {
    return Stain(kInk.WithAlpha(0.42f), size);
}

Emitter Sparks(Color color, float reach, int count) {
    // The fixed part keeps sparks visible at a small reach; at 4 the width is 0.07 + 0.14 = 0.21.
    const float width = 0.07f + reach * 0.035f;
    return {.Sprite = Spark,
            .Facing = Facing::Motion,
            .Burst = count,
            .Cone = {15, 100},
            .Radius = reach * 0.2f,
            .Life = {0.22f, 0.42f},
            .Speed = {reach * 3.5f, reach * 5.5f},
            .Drag = 5,
            .Gravity = 6,
            .Size = {width * 0.8f, width * 1.2f},
            .Stretch = 6,
            .SizeOverLife = kDwindle,
            .ColorOverLife = {{0, Lighter(color, 0.7f)}, {0.5f, color}}};
}

Emitter Twinkles(std::vector<Color> colors, float reach, int count) {
    const float size = 0.35f + reach * 0.12f;
    return {.Sprite = Twinkle,
            .Burst = count,
            .Cone = {15, 110},
            .Life = {0.4f, 0.7f},
            .Speed = {reach * 4, reach * 6},
            .Drag = 6,
            .Size = {size * 0.7f, size * 1.2f},
            .SizeOverLife = kPop,
            .Tints = std::move(colors)};
}

Emitter Drops(std::vector<Color> colors, float reach, int count) {
    // Thrown at 45 degrees, this speed lands a drop `reach` away under a gravity of 26, since the
    // range is speed squared over gravity. Change the two numbers together.
    const float speed = std::sqrt(reach * 26), size = 0.16f + reach * 0.06f;
    return {.Sprite = Drop,
            .Facing = Facing::Motion,
            .Burst = count,
            .Cone = {15, 60},
            .Life = {0.45f, 0.7f},
            .Speed = {speed * 0.75f, speed * 1.1f},
            .Gravity = 26,
            .Size = {size * 0.8f, size * 1.4f},
            .Stretch = 1.5f,
            .SizeOverLife = kDwindle,
            .Tints = std::move(colors)};
}

// Chunks keep their full size for four fifths of their life, then shrink away. They need a floor
// to bounce on, so use ComposeOnGround or turn Bounces off.
Emitter Debris(std::vector<Color> colors, float reach, int count) {
    const float speed = std::sqrt(reach * 26), size = 0.12f + reach * 0.045f;
    return {.Mesh = models::Model::Of(Chunk).mesh(),
            .Burst = count,
            .Cone = {25, 60},
            .Life = {0.8f, 1.2f},
            .Speed = {speed * 0.75f, speed * 1.1f},
            .Gravity = 28,
            .Bounces = true,
            .Size = {size * 0.7f, size * 1.3f},
            .Angle = kAnyAngle,
            .Spin = {400, 800},
            .SizeOverLife = {{0.8f, 1}, {1, 0}},
            .Tints = std::move(colors)};
}

// Adds to the emitter's own delay: Afterburn, which has 0.2, would start at 0.3 when delayed by
// 0.1.
Emitter Delayed(float seconds, Emitter emitter) {
    emitter.Delay += seconds;
    return emitter;
}

// Clears the burst, or the stream would open with a puff of its whole count.
Emitter Streaming(float perSecond, Emitter emitter) {
    emitter.Burst = 0;
    emitter.Rate = perSecond;
    return emitter;
}

Emitter Attached(Emitter emitter) {
    emitter.Local = true;
    return emitter;
}

// Replaces the recipe's cone outright, so the angles given are the final ones.
Emitter Aimed(Vec3 direction, Between cone, Emitter emitter) {
    emitter.Direction = direction;
    emitter.Cone = cone;
    return emitter;
}

ParticleSystem& Compose(Node& node, std::vector<Emitter> emitters) {
    return node.Add<ParticleSystem>(std::move(emitters));
}

ParticleSystem& ComposeOnGround(Node& node, std::vector<Emitter> emitters) {
    ParticleSystem& system = Compose(node, std::move(emitters));
    // Stores the function and not a floor found now, so the search can use the position at the
    // time it runs.
    system.FindFloor = GroundBelow;
    return system;
}

} // namespace gm::effects
