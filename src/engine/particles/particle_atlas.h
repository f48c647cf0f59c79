#pragma once

#include "engine/math/vec.h"
#include "engine/render/material.h"

namespace gm {

// The pictures particles and trails are drawn with. They are white with a darker outline, so any tint looks inked.
// Those that have a direction point up.
enum class ParticleSprite {
    // Painted large, for particles as big as a car.
    Burst,  // a comic-book "bang" with twelve spikes
    Flash,  // a slender eight-pointed star
    Ring,   // thin, with no outline
    Wave,   // a ring with a hard rim that fades inward
    Swirl,  // three spiral arms
    Target, // a dashed ring with four pointers
    Splat,  // scorch marks and puddles
    Rays,   // a soft sunburst
    // Painted small.
    Puff,     // a cloud with cool shading: smoke, dust, foam
    Fireball, // a cloud with warm shading
    Flame,
    Jet,     // a long tongue, its root at the bottom
    Glow,    // a soft dot
    Disc,    // a hard dot
    Spark,   // a thin diamond
    Twinkle, // a four-pointed star
    Star,
    Bolt, // a streak of lightning
    Drop,
    Bubble,
    Plus,
    Paper,
    Tread,  // a length of tyre mark
    Ribbon, // a length of trail with a bright core
    Count,
};

struct SpriteRect {
    Vec2 TopLeft;
    Vec2 BottomRight;
};

// Where a sprite is in the atlas, in texture coordinates.
SpriteRect RectOf(ParticleSprite sprite);

// All sprites in one picture.
Image PaintParticleAtlas();

enum class ParticleLayer {
    Ground, // under every other blended surface
    Air,
    Light, // in the air too, and adds to what is behind it
};

// These all show the atlas, which is painted when first drawn, so they share their draw calls.
const Material& ParticleMaterial(ParticleLayer layer);

} // namespace gm
