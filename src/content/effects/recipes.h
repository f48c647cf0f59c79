#pragma once

#include "content/kit/model/palette.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"

// The ingredients that effects are composed of. Each is one emitter, with times and counts that suit its size.
namespace gm::effects {

using namespace gm::palette;
using enum ParticleSprite;
using Facing = ParticleFacing;

// The colours of something that burns, from its heart to its smoke.
struct Heat {
    Color Core;
    Color Bright;
    Color Deep;
    Color Smoke;
    ParticleSprite Cloud = Fireball;
};

inline constexpr Heat kFire{Color::Hex(0xFFF7B8), Color::Hex(0xFFD21F), Color::Hex(0xFF8420), Color::Hex(0x7D6699)};
inline constexpr Heat kBlaze{Color::Hex(0xFFE45C), Color::Hex(0xFF9A1F), Color::Hex(0xF5402A), Color::Hex(0x5C4478)};
inline constexpr Heat kVoid{Color::Hex(0xFFB8F0), kAlienPink, Color::Hex(0x7A2BE0), Color::Hex(0x3A2270), Puff};
inline constexpr Heat kSlime{Color::Hex(0xF4FFB8), kAcid, Color::Hex(0x4FD02A), Color::Hex(0x5FA868), Puff};
inline constexpr Heat kPlasma{kWhite, Color::Hex(0x9CF0FF), Color::Hex(0x2FA8FF), Color::Hex(0x8FA8E8), Puff};
inline constexpr Color kDust = Color::Hex(0xF7E6C4);

// Sizes over a life. Cartoon smoke does not fade: it shrinks away.
inline constexpr LifeCurve<float> kPop{{0, 0.35f}, {0.2f, 1}, {0.55f, 0.9f}, {1, 0}};
inline constexpr LifeCurve<float> kSwell{{0, 0.25f}, {0.45f, 1}, {0.7f, 0.85f}, {1, 0}};
inline constexpr LifeCurve<float> kDwindle{{0.55f, 1}, {1, 0}};
inline constexpr LifeCurve<float> kSpread{{0, 0.1f}, {0.2f, 0.6f}, {0.5f, 0.88f}, {1, 1}};

// Holds the colour until `from`, then fades out.
LifeCurve<Color> Fading(Color color, float from = 0.5f);
// Fades in and out, so that overlapping particles make one steady light.
LifeCurve<Color> Breathing(Color color);
LifeCurve<Color> Cooling(const Heat& heat);

// `size` is the width of the whole ingredient, and `reach` how far its particles fly.
Emitter Pop(ParticleSprite sprite, Color color, float size, float seconds);
Emitter Light(Color color, float size, float seconds);
Emitter Fireballs(const Heat& heat, float size, int count);
Emitter FireHeart(const Heat& heat, float size);
Emitter Smoke(Color color, float size, int count);
Emitter Skirt(Color color, float size, int count); // puffs that race out along the ground
Emitter GroundRing(ParticleSprite sprite, Color color, float size, float seconds = 0.45f);
Emitter AirRing(Color color, float size, float seconds = 0.3f);
Emitter Stain(Color color, float size);
Emitter Scorch(float size);
Emitter Sparks(Color color, float reach, int count);
Emitter Twinkles(std::vector<Color> colors, float reach, int count);
Emitter Drops(std::vector<Color> colors, float reach, int count);
Emitter Debris(std::vector<Color> colors, float reach, int count);

Emitter Delayed(float seconds, Emitter emitter);
// Turns a burst into a steady stream.
Emitter Streaming(float perSecond, Emitter emitter);
// Makes the particles ride with the node.
Emitter Attached(Emitter emitter);
Emitter Aimed(Vec3 direction, Between cone, Emitter emitter);

ParticleSystem& Compose(Node& node, std::vector<Emitter> emitters);
// The same for an effect that marks the ground below it, or throws things that land there.
ParticleSystem& ComposeOnGround(Node& node, std::vector<Emitter> emitters);

} // namespace gm::effects
