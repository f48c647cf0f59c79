/*
 * Builds the effects that belong to cars out of the emitters in recipes.h, each put on the
 * caller's node in one call. The wrappers Streaming, Attached, Aimed and Delayed adapt a
 * ready-made burst before Compose hands the list to a particle system. Nothing here looks for the
 * ground, so dust, rings and trails lie at the height of their node. The two bite streams and the
 * tyre trail come back idle, and the caller starts them through the returned reference.
 */
#include "content/effects/effects.h"
#include "content/effects/recipes.h"
#include "engine/particles/trail_renderer.h"

namespace gm::effects {
namespace {

// One layer of the flame. At 30 a second and 0.09 seconds each, two or three sprites overlap at a
// time, which reads as a steady jet with a slight shiver in its width.
Emitter TurboJet(Color color, float width) {
    return {.Sprite = Jet,
            .Facing = Facing::Outward,
            .Rate = 30,
            .Local = true,
            .Direction = Vec3::Forward,
            .Cone = {0, 5},
            .Life = 0.09f,
            .Size = {width * 0.8f, width * 1.1f},
            .Stretch = 3.2f,
            .ColorOverLife = color};
}

// Leaves the system idle until the car is hit.
ParticleSystem& Waiting(ParticleSystem& system) {
    // Both steps count: the flag keeps later activations of the node from starting the effect, and
    // Clear empties the system that was just added.
    system.PlayOnEnable = false;
    system.Clear();
    return system;
}

} // namespace

// Everything but the sparks is gone after 0.22 seconds; they may last until 0.42.
ParticleSystem& BiteFlash(Node& node) {
    return Compose(node,
                   {AirRing(kWhite, 3.2f, 0.22f), Sparks(kFire.Bright, 2.6f, 9), Pop(Burst, kFire.Deep, 2.4f, 0.22f),
                    Pop(Burst, kFire.Bright, 1.8f, 0.21f), Pop(Flash, kWhite, 2, 0.18f)});
}

ParticleSystem& BiteSparks(Node& node) {
    // A star lives 0.15 seconds and the next comes after 1/7, about 0.143, so one is nearly always
    // showing. A lower rate or a shorter life would leave gaps.
    const auto flicker = [](Color color, float size) {
        Emitter star = Attached(Streaming(7, Pop(Burst, color, size, 0.15f)));
        star.Offset = {0, 0.3f, 0};
        return star;
    };
    // Sparks gets a count of 0 because Streaming clears the burst anyway and emits by rate.
    return Waiting(Compose(node, {Streaming(34, Sparks(kFire.Bright, 2.4f, 0)), flicker(kFire.Deep, 1.8f),
                                  flicker(kFire.Bright, 1.35f), flicker(kWhite, 0.85f)}));
}

ParticleSystem& BiteScraps(Node& node, Color paint) {
    Emitter scraps = Streaming(10, Debris({paint, kSteel, Darker(paint)}, 2, 0));
    // Shorter than the 0.8 to 1.2 seconds that Debris sets. Bouncing goes too, as plain Compose
    // gives the system no floor finder.
    scraps.Life = {0.5f, 0.7f};
    scraps.Bounces = false;
    return Waiting(Compose(node, {scraps}));
}

ParticleSystem& TurboFlame(Node& node) {
    // Emitted by distance and not attached, so the puffs stay behind as a trail: ten units of
    // driving leave about twelve.
    const Emitter vapour{.Sprite = Puff,
                         .RatePerUnit = 1.2f,
                         .Offset = {0, 0, 1.2f},
                         .Life = {0.25f, 0.4f},
                         .Speed = {0.3f, 1},
                         .Size = {0.4f, 0.65f},
                         .Angle = {-30, 30},
                         .SizeOverLife = kPop,
                         .ColorOverLife = {{0, kPlasma.Bright}, {0.5f, kWhite}}};
    // The three jets share one axis and narrow from blue to white, which gives the flame its hot
    // core. Ten glows a second of 0.2 seconds each keep about two alight.
    return Compose(node, {vapour, Attached(Streaming(10, Light(kPlasma.Deep, 1.3f, 0.2f))),
                          TurboJet(kPlasma.Deep, 0.72f), TurboJet(kPlasma.Bright, 0.5f), TurboJet(kWhite, 0.3f),
                          Streaming(14, Aimed(Vec3::Forward, {5, 25}, Sparks(kPlasma.Bright, 1.6f, 0)))});
}

// Rate keeps a standing car puffing, and RatePerUnit adds smoke as it drives.
ParticleSystem& Exhaust(Node& node) {
    return Compose(node, {{.Sprite = Puff,
                           .Rate = 3,
                           .RatePerUnit = 1,
                           .Direction = {0, 0.3f, 1},
                           .Cone = {0, 15},
                           .Life = {0.4f, 0.55f},
                           .Speed = {1.2f, 1.8f},
                           .Drag = 2,
                           .Gravity = -1,
                           .Size = {0.4f, 0.58f},
                           .Angle = {-30, 30},
                           .SizeOverLife = kPop}});
}

// There is no Rate, so a standing wheel raises nothing; a rolling one leaves a puff every half
// unit.
ParticleSystem& WheelDust(Node& node) {
    return Compose(node, {{.Sprite = Puff,
                           .RatePerUnit = 2,
                           .Offset = {0, 0.15f, 0},
                           .Scatter = {0.12f, 0, 0.1f},
                           .Cone = {10, 70},
                           .Life = {0.35f, 0.6f},
                           .Speed = {0.5f, 1.4f},
                           .Drag = 2,
                           .Size = {0.5f, 0.95f},
                           .Angle = {-30, 30},
                           .Spin = {-50, 50},
                           .SizeOverLife = kPop,
                           .Tints = {kWhite, kTooth}}});
}

ParticleSystem& LandingDust(Node& node) {
    return Compose(node, {GroundRing(Ring, kWhite.WithAlpha(0.7f), 4.6f, 0.3f), Skirt(Lighter(kDust, 0.5f), 4.6f, 12)});
}

ParticleSystem& Splash(Node& node) {
    // Borrows Fireballs for water: a Heat of white and glass with Puff as its cloud. Its Smoke
    // colour goes unread there.
    Emitter crown = Aimed(Vec3::Up, {15, 40}, Fireballs({kWhite, kWhite, kGlass, kWhite, Puff}, 2.8f, 8));
    crown.Speed = {7, 11};
    crown.Drag = 4;
    // Fireballs rise under negative gravity, here -2.8 * 1.6 = -4.48. Water has to fall back, so
    // the sign is turned.
    crown.Gravity = 14;
    return Compose(node,
                   {GroundRing(Wave, kWhite, 5.5f, 0.6f), Delayed(0.2f, GroundRing(Ring, kWhite, 4.4f, 0.7f)),
                    Skirt(Lighter(kGlass, 0.6f), 3.8f, 11), crown, Drops({kGlass, kWhite, Lighter(kBlue)}, 3.2f, 18)});
}

// Pluses come for 0.55 seconds, six or seven in all, in a ring around the car. Their negative
// gravity alone lifts one by up to 0.5 * 7 * 0.8 * 0.8 = 2.24 units.
ParticleSystem& Heal(Node& node) {
    constexpr Color kMint = Color::Hex(0x5CF080);
    Emitter pluses{.Sprite = Plus,
                   .Rate = 12,
                   .Duration = 0.55f,
                   .Local = true,
                   .Offset = {0, 0.5f, 0},
                   .Cone = 90,
                   .Radius = {0.7f, 1.4f},
                   .Life = {0.6f, 0.8f},
                   .Gravity = -7,
                   .Size = {0.5f, 0.8f},
                   .SizeOverLife = kPop,
                   .ColorOverLife = kMint};
    return Compose(node, {Attached(GroundRing(Wave, kMint, 4.8f, 0.6f)), Attached(Light(kMint, 4, 0.5f)), pluses,
                          Attached(Twinkles({kWhite}, 2, 6))});
}

// The mark keeps its colour for 0.4 of its 2.5 seconds, which is one second, then fades over the
// rest.
TrailRenderer& TyreTrail(Node& node, float width) {
    auto& trail = node.Add<TrailRenderer>(TrailSettings{.Sprite = Tread,
                                                        .Flat = true,
                                                        .Lifetime = 2.5f,
                                                        .Width = width,
                                                        .SegmentLength = 0.4f,
                                                        .WidthOverLife = 1.f,
                                                        .ColorOverLife = Fading(kInk.WithAlpha(0.4f), 0.4f)});
    trail.Emitting = false;
    return trail;
}

} // namespace gm::effects
