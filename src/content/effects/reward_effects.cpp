/*
 * Builds the particle effects for pickups, bursts and confetti. Each public function lists its
 * layers as Emitter values, hands them with the caller's node to Compose, or to ComposeOnGround
 * for CocoonBurst, and returns the ParticleSystem reference that call gives. Nothing is kept here
 * between calls. FlyingStars starts from PaperScraps, so a change to the scraps also reaches the
 * stars and both confetti effects.
 */
#include "content/effects/effects.h"
#include "content/effects/recipes.h"

namespace gm::effects {
namespace {

// A count of 0 gives the look of the scraps without a burst, which ConfettiFountain passes to
// Streaming to get a steady flow of the same paper.
Emitter PaperScraps(int count) {
    return {.Sprite = Paper,
            .Burst = count,
            .Cone = {0, 50},
            .Life = {1.4f, 2.2f},
            .Speed = {8, 20},
            .Drag = 2.8f,
            .Gravity = 7,
            .Size = {0.34f, 0.5f},
            .Angle = {0, 360},
            .Spin = {-260, 260},
            .Flutter = 5,
            .SizeOverLife = {{0.85f, 1}, {1, 0}},
            .Tints = {kYellow, Color::Hex(0xFF5A7E), Color::Hex(0xA2F03C), Color::Hex(0x55CCFF), kWhite}};
}

Emitter FlyingStars(int count) {
    // Cone, life, drag, gravity and spin stay those of the paper; what follows replaces only the
    // picture, size, flutter and tints.
    Emitter stars = PaperScraps(count);
    stars.Sprite = Star;
    stars.Size = {0.5f, 0.75f};
    stars.Flutter = 0;
    stars.Tints = {kYellow};
    return stars;
}

} // namespace

ParticleSystem& Glint(Node& node, Color color) {
    // With a rate of 1 and a life of 2, about two auras are alive at once, half a life apart, so
    // the ground glow has no gap.
    const Emitter aura{.Sprite = Glow,
                       .Facing = Facing::Ground,
                       .Rate = 1,
                       .Local = true,
                       .Life = 2,
                       .Size = 1.9f,
                       .ColorOverLife = Breathing(Lighter(color, 0.25f).WithAlpha(0.55f))};
    const Emitter twinkle{.Sprite = Twinkle,
                          .Rate = 1.3f,
                          .Local = true,
                          .Cone = {10, 70},
                          .Radius = 0.4f,
                          .Life = {0.4f, 0.7f},
                          .Size = {0.5f, 0.75f},
                          .Spin = {-40, 40},
                          .SizeOverLife = kSwell};
    return Compose(node, {aura, twinkle});
}

ParticleSystem& Halo(Node& node, Color color) {
    // Two sets of rays are alive at once, 0.8 * 2.5. A new one comes every 1.25 seconds, in which
    // the last has turned 36 degrees, so a change to the rate also changes how the two lie across
    // each other.
    const Emitter rays{.Sprite = Rays,
                       .Facing = Facing::Backdrop,
                       .Rate = 0.8f,
                       .Local = true,
                       .Life = 2.5f,
                       .Size = 4.4f,
                       .Spin = 28.8f,
                       .ColorOverLife = Breathing(Lighter(color, 0.3f))};
    const Emitter twinkles{.Sprite = Twinkle,
                           .Rate = 6,
                           .Local = true,
                           .Radius = {0.7f, 1.4f},
                           .Life = {0.5f, 0.9f},
                           .Gravity = -1,
                           .Size = {0.3f, 0.6f},
                           .SizeOverLife = kSwell,
                           .Tints = {kWhite, Lighter(color, 0.5f)}};
    return Compose(node, {rays, twinkles});
}

ParticleSystem& Collected(Node& node, Color color) {
    return Compose(node, {Light(color, 2.4f, 0.25f), AirRing(Lighter(color, 0.3f), 2.2f, 0.28f),
                          Twinkles({kWhite, Lighter(color, 0.2f)}, 1.4f, 7), Pop(Flash, kWhite, 1.5f, 0.18f)});
}

ParticleSystem& Poof(Node& node) {
    return Compose(node, {AirRing(kWhite, 4.8f), Fireballs({kWhite, kWhite, kSteel, kWhite, Puff}, 3.2f, 9),
                          Twinkles({kYellow, kGlass, kPastelPink}, 2.4f, 9)});
}

ParticleSystem& CocoonBurst(Node& node) {
    return ComposeOnGround(node, {Stain(kAcid.WithAlpha(0.8f), 3.8f), GroundRing(Wave, kAlienPink, 5.6f),
                                  Skirt(kAlien, 4.4f, 11), Fireballs(kSlime, 2.6f, 7),
                                  Drops({kAcid, kAlienPink}, 3.2f, 14), Debris({kAlien, Darker(kAlien)}, 3.2f, 7)});
}

ParticleSystem& Confetti(Node& node) {
    return Compose(node, {PaperScraps(70), FlyingStars(7), Pop(Flash, kWhite, 2.6f, 0.2f)});
}

ParticleSystem& ConfettiFountain(Node& node) {
    return Compose(node, {PaperScraps(40), Streaming(36, PaperScraps(0)), Streaming(3, FlyingStars(0))});
}

} // namespace gm::effects
