/*
 * Paints the particle pictures in code into one texture, and hands out the materials and texture
 * coordinates that go with it. For each pixel of a cell, PaintCell makes a Brush, runs the
 * sprite's painter on it and stores the result. The painters work with distances that are negative
 * inside a shape, so min joins shapes and max keeps their overlap. The value of a ParticleSprite
 * picks both its painter and its cell, and painting and RectOf both ask CellOf, which keeps the
 * picture and its coordinates together.
 */
#include "engine/particles/particle_atlas.h"

#include <array>

#include "engine/particles/sprite_brush.h"

namespace gm {

namespace {

using sprite::Brush;
using sprite::kTurn;

constexpr int kAtlasSize = 1024;
constexpr int kLargeCell = 256;
constexpr int kSmallCell = 128;
constexpr int kLargeSprites = static_cast<int>(ParticleSprite::Puff);
constexpr int kMargin = 4; // pixels round a sprite, so that neighbours do not bleed into it

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kCoolShade{0.8f, 0.79f, 0.92f, 1};
constexpr Color kCoolInk{0.52f, 0.48f, 0.7f, 1};
constexpr Color kWarmShade{1, 0.8f, 0.62f, 1};
constexpr Color kWarmInk{0.86f, 0.42f, 0.3f, 1};
constexpr Color kDeepInk{0.42f, 0.26f, 0.42f, 1};

// How far the value is from the nearest of `count` evenly spaced marks: -0.5 to 0.5 of their spacing.
float OffRepeat(float value, int count) {
    // With 10 marks, 0.27 gives 2.7 - 3 = -0.3: three tenths of a spacing short of the mark at
    // 0.3.
    return value * count - std::round(value * count);
}

void PaintBurst(Brush& b) {
    b.Inked(b.Star(12, 1, 0.8f, 0.5f), 0.025f, {0.8f, 0.58f, 0.62f, 1}, kWhite);
}

void PaintFlash(Brush& b) {
    b.Fill(b.Star(8, 1, 0.55f, 0.21f), kWhite);
}

void PaintRing(Brush& b) {
    // Negative from radius 0.895 to 0.985, which leaves a band 0.09 wide.
    b.Fill(std::abs(b.Radius() - 0.94f) - 0.045f, kWhite);
}

void PaintWave(Brush& b) {
    // Runs from 0 at radius 0.45 to 1 at 0.95. Halfway, at 0.7, the fade is 0.5 * 0.5 * 0.55,
    // about 0.14; past 0.91 the max lets the hard rim take over.
    const float inward = std::clamp((b.Radius() - 0.45f) / 0.5f, 0.f, 1.f);
    b.Mist(b.Coverage(b.Radius() - 0.98f) * std::max(inward * inward * 0.55f, b.Coverage(0.91f - b.Radius())));
}

void PaintSwirl(Brush& b) {
    const float radius = b.Radius();
    // Adding the radius to the bearing shifts the three marks round as they go outward, which
    // bends the arms. Their width falls to 0 at the centre and at radius 0.98.
    const float offArm = std::abs(OffRepeat(b.Bearing() + radius * 0.62f, 3)) * radius * 0.55f;
    b.Fill(offArm - 0.42f * radius * (0.98f - radius), kWhite);
}

void PaintTarget(Brush& b) {
    const float radius = b.Radius();
    const float offAxis = std::min(std::abs(b.x), std::abs(b.y));
    b.Fill(radius - 0.9f, {1, 1, 1, 0.2f});
    // The max keeps what is both in the ring and more than 0.2 from either axis, so the ring
    // breaks into four arcs.
    b.Fill(std::max(std::abs(radius - 0.9f) - 0.055f, 0.2f - offAxis), kWhite);
    const float along = std::max(std::abs(b.x), std::abs(b.y));
    // A wedge on each half axis: its half width is 0 at 0.68 from the centre and 0.3 * 0.45 =
    // 0.135 at 0.98, so the tip points inward.
    b.Fill(std::max((offAxis - (along - 0.68f) * 0.45f) * 0.9f, along - 0.98f), kWhite);
}

void PaintSplat(Brush& b) {
    const float angle = b.Bearing() * kTurn;
    // The sines take whole multiples of the angle, so the outline closes where the bearing wraps.
    // The edge stays between 0.45 and 0.79.
    const float edge =
        0.62f + 0.08f * std::sin(angle * 7) + 0.05f * std::sin(angle * 11 + 1) + 0.04f * std::sin(angle * 3);
    const float specks = std::min({b.Circle(0.7f, 0.52f, 0.08f), b.Circle(-0.82f, 0.25f, 0.06f),
                                   b.Circle(-0.3f, -0.84f, 0.08f), b.Circle(0.75f, -0.5f, 0.05f)});
    b.Fill(std::min((b.Radius() - edge) * 0.75f, specks), kCoolShade);
    b.Fill((b.Radius() - edge * 0.72f) * 0.75f, kWhite);
}

void PaintRays(Brush& b) {
    // OffRepeat answers in spacings between rays; radius * kTurn / 10 is the arc length of one
    // spacing and turns that into a distance.
    const float offRay = (std::abs(OffRepeat(b.Bearing(), 10)) - 0.22f) * b.Radius() * kTurn / 10;
    b.Mist(std::max(b.Coverage(offRay) * (1 - b.Radius()) * 1.4f, 1 - b.Radius() * 2.5f));
}

// The lobes of a cloud, each moved by `shift` toward the light and shrunk as much.
float Cloud(const Brush& b, float shift) {
    constexpr float kLobes[][3] = {{0, -0.02f, 0.62f},     {-0.16f, 0.36f, 0.6f},  {0.5f, 0.16f, 0.47f},
                                   {0.26f, -0.42f, 0.52f}, {-0.34f, -0.46f, 0.4f}, {-0.62f, -0.08f, 0.35f}};
    float cloud = 1;
    for (const auto& [x, y, radius] : kLobes) {
        // A shift of 0.11 takes the first lobe from (0, -0.02) to (-0.066, 0.09) and its radius
        // from 0.62 to about 0.49.
        cloud = std::min(cloud, b.Circle(x - shift * 0.6f, y + shift, radius - shift * 1.15f));
    }
    return cloud;
}

void PaintCloud(Brush& b, Color ink, Color shade) {
    const float cloud = Cloud(b, 0);
    b.Inked(cloud, 0.055f, ink, shade);
    // The second distance keeps the white at least 0.055 inside the cloud's edge, as far as the
    // ink is wide.
    b.Fill(std::max(Cloud(b, 0.11f), cloud + 0.055f), kWhite);
}

void PaintPuff(Brush& b) {
    PaintCloud(b, kCoolInk, kCoolShade);
}

void PaintFireball(Brush& b) {
    PaintCloud(b, kWarmInk, kWarmShade);
}

void PaintFlame(Brush& b) {
    // Bends the space rather than the shapes, so every stroke below sways alike. Under y = -0.4
    // the factor is 0 and the root stays straight.
    b.x += 0.09f * std::sin(b.y * 4.2f) * std::max(b.y + 0.4f, 0.f);
    const float tongues =
        std::min({b.Stroke(0, -0.4f, 0, 0.96f, 0.55f, 0.01f), b.Stroke(-0.2f, -0.4f, -0.58f, 0.36f, 0.38f, 0.01f),
                  b.Stroke(0.2f, -0.42f, 0.6f, 0.2f, 0.36f, 0.01f)});
    b.Inked(tongues, 0.06f, kWarmInk, kWarmShade);
    b.Fill(b.Stroke(0, -0.46f, 0, 0.36f, 0.33f, 0.01f), kWhite);
}

void PaintJet(Brush& b) {
    // Pixels in the margin have y below -1; without the clamp the square root would get a negative
    // number. The jet is widest a third of the way up, about 0.94 to each side.
    const float along = std::clamp((b.y + 1) / 2, 0.f, 1.f);
    const float halfWidth = 2.45f * std::sqrt(along) * (1 - along);
    b.Fill((std::abs(b.x) - halfWidth) * 0.7f + 0.01f, kWhite);
}

void PaintGlow(Brush& b) {
    // Corner pixels lie at radius 1.41 and more. Without the max, the negative fall would be
    // squared and light them up, to about 0.66.
    const float fall = std::max(1 - b.Radius(), 0.f);
    b.Mist(fall * fall * (3 - 2 * fall));
}

void PaintDisc(Brush& b) {
    b.Fill(b.Radius() - 0.97f, kWhite);
}

void PaintSpark(Brush& b) {
    const float along = b.y > 0.45f ? (b.y - 0.45f) / 0.55f : (0.45f - b.y) / 1.45f;
    b.Fill((std::abs(b.x) + along - 0.98f) * 0.6f, kWhite);
}

void PaintTwinkle(Brush& b) {
    b.Fill(b.Star(4, 1, 1, 0.26f), kWhite);
}

void PaintStar(Brush& b) {
    const float star = b.Star(5, 0.88f, 0.88f, 0.42f) - 0.06f;
    b.Inked(star, 0.08f, kDeepInk, kWarmShade);
    b.Fill(star + 0.17f, kWhite);
}

void PaintBolt(Brush& b) {
    // Consecutive strokes share an end point and the width there, so the zigzag has no steps at
    // its joints.
    const float bolt = std::min(
        {b.Stroke(0, -0.88f, 0.3f, -0.36f, 0, 0.05f), b.Stroke(0.3f, -0.36f, -0.28f, -0.08f, 0.05f, 0.06f),
         b.Stroke(-0.28f, -0.08f, 0.22f, 0.36f, 0.06f, 0.045f), b.Stroke(0.22f, 0.36f, -0.08f, 0.88f, 0.045f, 0)});
    b.Inked(bolt - 0.075f, 0.06f, {0.2f, 0.52f, 1, 1}, kWhite);
}

void PaintDrop(Brush& b) {
    b.Inked(b.Stroke(0, 0.36f, 0, -0.92f, 0.6f, 0.04f), 0.09f, kCoolInk, {0.86f, 0.88f, 0.96f, 1});
    b.Fill(b.Circle(-0.14f, 0.48f, 0.24f), kWhite);
}

void PaintBubble(Brush& b) {
    b.Fill(b.Radius() - 0.95f, {1, 1, 1, 0.4f});
    b.Fill(std::abs(b.Radius() - 0.87f) - 0.09f, kCoolShade);
    b.Fill(b.Circle(-0.32f, 0.36f, 0.2f), kWhite);
}

void PaintPlus(Brush& b) {
    b.Inked(std::min(b.Box(0.95f, 0.38f, 0.16f), b.Box(0.38f, 0.95f, 0.16f)), 0.13f, kDeepInk, kWhite);
}

void PaintPaper(Brush& b) {
    b.Fill(b.Box(0.55f, 0.95f, 0.25f), kWhite);
}

void PaintTread(Brush& b) {
    // Two whole repeats fit between y = -1 and 1, so lengths laid end to end continue the pattern.
    // The term in x slants the grooves into a V.
    const float groove = (0.2f - std::abs(OffRepeat((b.y + std::abs(b.x) * 0.3f) / 2, 2))) * 0.9f;
    b.Mist(b.Coverage(std::abs(b.x) - 0.94f) * std::lerp(0.55f, 1.f, b.Coverage(groove)));
}

void PaintRibbon(Brush& b) {
    b.Fill(std::abs(b.x) - 0.95f, {0.9f, 0.8f, 0.85f, 0.6f});
    b.Fill(std::abs(b.x) - 0.5f, kWhite);
}

// In the order of ParticleSprite.
constexpr std::array kPainters{PaintBurst, PaintFlash,  PaintRing,  PaintWave,     PaintSwirl, PaintTarget,
                               PaintSplat, PaintRays,   PaintPuff,  PaintFireball, PaintFlame, PaintJet,
                               PaintGlow,  PaintDisc,   PaintSpark, PaintTwinkle,  PaintStar,  PaintBolt,
                               PaintDrop,  PaintBubble, PaintPlus,  PaintPaper,    PaintTread, PaintRibbon};
// This checks the count, not the order: a new sprite needs its painter at the same place in the
// list as its enumerator.
static_assert(kPainters.size() == static_cast<size_t>(ParticleSprite::Count));

struct Cell {
    int Left;
    int Top;
    int Size;
};

// The large sprites fill the upper half of the atlas, the small ones the lower.
constexpr Cell CellOf(int sprite) {
    // Fireball is sprite 9, so index 1 among the small ones: Left 128, Top 512. Target is 5 among
    // the large: Left 256, Top 256.
    const bool isLarge = sprite < kLargeSprites;
    const int size = isLarge ? kLargeCell : kSmallCell;
    const int index = isLarge ? sprite : sprite - kLargeSprites;
    const int columns = kAtlasSize / size;
    return {index % columns * size, (isLarge ? 0 : kAtlasSize / 2) + index / columns * size, size};
}
// The eight large sprites fill their half. A ninth would get Top 512 and fail here.
static_assert(CellOf(kLargeSprites - 1).Top < kAtlasSize / 2 && CellOf(kPainters.size() - 1).Top < kAtlasSize);

void PaintCell(Image& atlas, int sprite) {
    const Cell cell = CellOf(sprite);
    // The span from -1 to 1 covers the cell without its margins: 120 pixels of a small cell's 128,
    // 248 of a large one's 256.
    const float pixelSize = 2.f / (cell.Size - 2 * kMargin);
    for (int row = 0; row < cell.Size; ++row) {
        for (int column = 0; column < cell.Size; ++column) {
            // Samples the middle of the pixel. Rows count downward while y points up, hence the
            // reversed sign.
            Brush brush((column + 0.5f - cell.Size / 2) * pixelSize, (cell.Size / 2 - row - 0.5f) * pixelSize,
                        pixelSize);
            kPainters[sprite](brush);
            atlas.At(cell.Left + column, cell.Top + row) = Pixel::From(brush.Result());
        }
    }
}

} // namespace

SpriteRect RectOf(ParticleSprite sprite) {
    const Cell cell = CellOf(static_cast<int>(sprite));
    const auto corner = [&](int inset) {
        return Vec2{static_cast<float>(cell.Left + inset) / kAtlasSize,
                    static_cast<float>(cell.Top + inset) / kAtlasSize};
    };
    // Leaves the margin out, so the corners of a card fall on -1 and 1 of the painter's space.
    return {corner(kMargin), corner(cell.Size - kMargin)};
}

Image PaintParticleAtlas() {
    Image atlas(kAtlasSize, kAtlasSize, {255, 255, 255, 0});
    for (int sprite = 0; sprite < static_cast<int>(kPainters.size()); ++sprite)
        PaintCell(atlas, sprite);
    return atlas;
}

const Material& ParticleMaterial(ParticleLayer layer) {
    static const TexturePtr atlas = Texture::Lazy(kAtlasSize, kAtlasSize, PaintParticleAtlas, {.Mipmaps = true});
    // In the order of ParticleLayer, whose value is the index below.
    static const std::array<Material, 3> materials{{
        {.Shader = shaders::kUnlit, .Blend = Blend::Alpha, .Texture = atlas, .Order = -1},
        {.Shader = shaders::kUnlit, .Blend = Blend::Alpha, .Texture = atlas},
        {.Shader = shaders::kUnlit, .Blend = Blend::Additive, .Texture = atlas},
    }};
    return materials[static_cast<size_t>(layer)];
}

} // namespace gm
