// The snow country: frosted pines, drifts, frozen ponds, log cabins, the ski lodge and the dam.
// Snow is never pure white on white ground: caps lean blue in the shade and the ink outline keeps them apart.

#include "content/models/scenery/scenery_models.h"

namespace gm::models::scenery {
namespace {

constexpr Color kSnow = Color::Hex(0xFAFCFF), kSnowShade = Color::Hex(0xCFDDF6);
constexpr Color kIce = Color::Hex(0x8FDDFA), kIceDeep = Color::Hex(0x55B8EE);
constexpr Color kLog = Color::Hex(0xB0683E), kLogEnd = Color::Hex(0xF2C98A);
constexpr Color kPineDark = Color::Hex(0x178A5C);
constexpr Color kConcrete = Color::Hex(0xC4C2DA);
constexpr Color kLamplight = Color::Hex(0xFFD66B);

// A lump of snow lying on something: a squashed dome, shaded on its underside by a second, bluer one.
void SnowCap(Builder& m, Vec3 at, Vec3 radii) {
    m.Dome(radii, kSnow).At(at).Sides(8);
    m.Dome({radii.x * 1.04f, radii.y * 0.35f, radii.z * 1.04f}, kSnowShade).At(at - Vec3{0, 0.04f, 0}).Sides(8).Ink(0);
}

// Walls of stacked logs, their ends showing at the corners; the cabin faces +Z.
void LogWalls(Builder& m, Vec3 size) {
    constexpr float kLogRadius = 0.17f;
    const int courses = RoundToInt(size.y / (kLogRadius * 2));
    for (int i = 0; i < courses; ++i) {
        const float y = 0.3f + kLogRadius + i * kLogRadius * 2;
        const Color log = i % 2 ? kLog : Lighter(kLog, 0.08f);
        m.Mirror([&] {
            m.Cylinder(kLogRadius, size.x + 0.4f, log).AlongX().At(0, y, size.z / 2).Sides(5).Ink(0.4f);
            m.Cylinder(kLogRadius, size.z + 0.4f, log).AlongZ().At(size.x / 2, y + kLogRadius, 0).Sides(5).Ink(0.4f);
            m.Disc(kLogRadius * 0.8f, kLogEnd).AlongX().At(size.x / 2 + 0.21f, y, size.z / 2).Sides(5).Ink(0);
        });
    }
    m.Box({size.x - 0.1f, size.y, size.z - 0.1f}, Darker(kLog, 0.1f)).At(0, 0.3f + size.y / 2, 0).Ink(0);
}

// A steep roof whose ridge runs along X, snow lying thick on both slopes.
void SnowRoof(Builder& m, Vec3 walls, float pitch, Color eaves) {
    const float half = walls.z / 2 + 0.45f, rise = half * std::tan(pitch * kDegToRad);
    const float top = 0.3f + walls.y;
    m.Profile({{-half, 0}, {half, 0}, {0, rise}}, walls.x + 0.7f, eaves).At(0, top, 0);
    m.Profile({{-half + 0.05f, 0.12f}, {half - 0.05f, 0.12f}, {0, rise + 0.16f}}, walls.x + 0.6f, kSnow).At(0, top, 0);
    m.Box({walls.x + 0.64f, 0.1f, 0.12f}, kSnowShade).At(0, top + 0.08f, half - 0.02f).Ink(0);
}

void LitWindow(Builder& m, Vec3 at, Vec2 size) {
    m.Box({size.x + 0.14f, size.y + 0.14f, 0.08f}, kCream).At(at).Thin();
    m.Box({size.x, size.y, 0.1f}, kLamplight).At(at + Vec3{0, 0, 0.01f}).Glow(0.6f).Ink(0);
}

void Chimney(Builder& m, Vec3 at, float height) {
    m.Box({0.5f, height, 0.5f}, Color::Hex(0x9A8F86)).At(at + Vec3{0, height / 2, 0});
    SnowCap(m, at + Vec3{0, height, 0}, {0.32f, 0.14f, 0.32f});
}

} // namespace

void SnowPine(Builder& m) {
    m.Cylinder(0.14f, 0.8f, kLog).At(0, 0.25f, 0).Sides(6);
    for (int i = 0; i < 3; ++i) {
        const float radius = 0.9f - i * 0.22f, y = 0.5f + i * 0.6f, height = 1.1f - i * 0.1f;
        m.Lathe({{0, 0.1f}, {radius, 0}, {0, height}}, Lighter(kPineDark, i * 0.06f))
            .At(0, y, 0)
            .Turn(0, i * 40.f, 0)
            .Sides(7);
        // Snow sits on the upper half of each tier, leaving a green skirt below.
        m.Lathe({{0, height * 0.42f}, {radius * 0.62f, height * 0.38f}, {0, height + 0.05f}}, kSnow)
            .At(0, y, 0)
            .Turn(0, i * 40.f + 20, 0)
            .Sides(7)
            .Ink(0.5f);
    }
}

// A birch in winter: a pale trunk, bare boughs and a crown of hoar frost.
void FrostTree(Builder& m) {
    constexpr Color kBirch = Color::Hex(0xF4EEE6);
    m.Tube({{0, -0.2f, 0}, {0.08f, 1.2f, 0}, {-0.04f, 2.2f, 0}}, {0.2f, 0.14f, 0.08f}, kBirch).Sides(6);
    for (const float y : {0.5f, 1.0f, 1.5f})
        m.Box({0.2f, 0.06f, 0.04f}, kInk).At(0.06f, y, 0.16f).Ink(0);
    m.Around(4, [&] { m.Tube({{0, 1.2f, 0}, {0.5f, 1.7f, 0.1f}, {0.8f, 2.1f, 0}}, 0.05f, kBirch).Sides(4).Ink(0.4f); });
    m.Sphere({0.95f, 0.75f, 0.95f}, Color::Hex(0xDDEBFF)).At(0, 2.2f, 0).Faceted().Density(0.6f);
    m.Sphere({0.55f, 0.45f, 0.55f}, kSnow).At(0.5f, 2.5f, 0.2f).Faceted().Density(0.6f);
}

void SnowBank(Builder& m) {
    m.Sphere({1.3f, 0.5f, 0.8f}, kSnow).At(0, 0.05f, 0).Faceted().Density(0.5f);
    m.Sphere({0.8f, 0.42f, 0.6f}, Color::Hex(0xE9F1FF)).At(0.9f, 0.02f, 0.3f).Faceted().Density(0.5f);
    m.Sphere({0.6f, 0.3f, 0.5f}, kSnowShade).At(-0.95f, 0, -0.2f).Faceted().Density(0.5f);
}

// Dressing for snowy ground, in place of grass: a little drift with dry stalks poking through.
void SnowTuft(Builder& m) {
    m.finish().Ink = 0.35f;
    m.Dome({0.3f, 0.1f, 0.22f}, kSnowShade).Sides(6).NoShadow();
    m.Around(3,
             [&] { m.Spike(0.04f, 0.28f, Color::Hex(0xB89A5A)).At(0.07f, 0, 0).Turn(0, 0, -16).Sides(3).NoShadow(); });
}

void SnowRock(Builder& m) {
    m.Dome({0.66f, 0.44f, 0.54f}, Color::Hex(0x8E8CB4)).At(0, -0.04f, 0).Turn(0, 30, 6).Sides(7).Faceted();
    m.Dome({0.3f, 0.24f, 0.26f}, Color::Hex(0x9C9AC0)).At(0.56f, -0.03f, 0.24f).Sides(5).Faceted();
    // One dome of snow, without the shaded rim of the larger caps: a dressing piece stays within 80 triangles.
    m.Dome({0.5f, 0.16f, 0.4f}, kSnow).At(0, 0.3f, 0).Sides(8);
}

// Flat enough to drive over: a pane of ice with cracks, rimmed with drifted snow.
void IcePond(Builder& m) {
    m.Cylinder(4.2f, 0.3f, kSnowShade).At(0, 0.02f, 0).Sides(14).Ink(0.4f);
    m.Cylinder(3.8f, 0.32f, kIce).At(0, 0.04f, 0).Sides(14).Gloss().Ink(0);
    m.Cylinder(2.2f, 0.33f, kIceDeep).At(0.6f, 0.045f, -0.4f).Sides(12).Gloss().Ink(0);
    for (int i = 0; i < 3; ++i)
        m.Box({2.6f - i * 0.6f, 0.02f, 0.06f}, kWhite)
            .At(-0.6f + i * 0.5f, 0.22f, 0.9f - i * 1.1f)
            .Turn(0, 25 + i * 55.f, 0)
            .Ink(0);
    m.Around(5, [&] { m.Sphere({0.7f, 0.3f, 0.5f}, kSnow).At(0, 0.1f, 4.1f).Faceted().Density(0.5f); });
}

void Snowman(Builder& m) {
    m.Sphere(0.55f, kSnow).At(0, 0.45f, 0).Density(0.7f);
    m.Sphere(0.38f, kSnow).At(0, 1.15f, 0).Density(0.7f);
    m.Sphere(0.27f, kSnow).At(0, 1.65f, 0).Density(0.7f);
    m.Cone(0.06f, 0.3f, kOrange).AlongZ().At(0, 1.65f, 0.26f).Sides(5);
    m.Mirror([&] { m.Sphere(0.04f, kInk).At(0.1f, 1.74f, 0.22f).Sides(4).Ink(0); });
    m.Torus(0.28f, 0.07f, kRed).At(0, 1.42f, 0).Sides(10);
    m.Cylinder(0.2f, 0.3f, kInk).At(0, 1.98f, 0).Sides(8);
    m.Cylinder(0.3f, 0.04f, kInk).At(0, 1.84f, 0).Sides(8);
}

void Cabin(Builder& m) {
    constexpr Vec3 kWalls{3.2f, 1.8f, 2.6f};
    m.Box({kWalls.x + 0.5f, 0.3f, kWalls.z + 0.5f}, Color::Hex(0x9C9AC0)).At(0, 0.15f, 0);
    LogWalls(m, kWalls);
    SnowRoof(m, kWalls, 38, Color::Hex(0x7A3A4E));
    LitWindow(m, {0.8f, 1.2f, kWalls.z / 2 + 0.2f}, {0.7f, 0.6f});
    m.Box({0.7f, 1.2f, 0.1f}, Color::Hex(0x6A3A2A)).At(-0.7f, 0.9f, kWalls.z / 2 + 0.2f);
    Chimney(m, {1.0f, 0.3f + kWalls.y, -0.6f}, 1.6f);
    m.Box({1.6f, 0.5f, 0.5f}, kLog).At(-1.9f, 0.3f, 0.4f).Turn(0, 90, 0).Ink(0.5f); // the woodpile
}

// An A-frame under deep snow with a glass front lit from inside and a sun deck, the ski runs' meeting place.
void SkiLodge(Builder& m) {
    constexpr float kWidth = 8, kDepth = 6, kHeight = 5.4f;
    constexpr Color kTimber = Color::Hex(0xC8452F);
    m.Box({kWidth + 1.4f, 0.35f, kDepth + 3}, Color::Hex(0x9C9AC0)).At(0, 0.17f, 1);
    m.Extrude({{-kWidth / 2, 0}, {kWidth / 2, 0}, {0, kHeight}}, kDepth, kTimber).At(0, 0.35f, 0);
    m.Extrude({{-kWidth / 2 + 0.9f, 0.2f}, {kWidth / 2 - 0.9f, 0.2f}, {0, kHeight - 1.3f}}, 0.1f, kLamplight)
        .At(0, 0.35f, kDepth / 2 + 0.05f)
        .Glow(0.5f)
        .Ink(0.3f);
    for (const float x : {-1.1f, 0.0f, 1.1f})
        m.Box({0.1f, 2.6f, 0.14f}, kCream).At(x, 1.6f, kDepth / 2 + 0.1f).Ink(0);
    const float slope = std::atan2(kHeight, kWidth / 2) * kRadToDeg, length = std::hypot(kHeight, kWidth / 2) + 0.5f;
    m.Mirror([&] {
        m.Group(At(0, kHeight + 0.5f, 0).Turn(0, 0, slope - 90),
                [&] { m.Box({0.5f, length, kDepth + 0.8f}, kSnow).At(0.1f, -length / 2, 0).Ink(0.6f); });
    });
    // The sun deck, its rail and two pairs of skis stood against it.
    m.Box({kWidth + 1, 0.2f, 2.4f}, kWood).At(0, 0.55f, kDepth / 2 + 1.3f);
    m.Row(7, {-kWidth / 2, 0.95f, kDepth / 2 + 2.4f}, {kWidth / 2, 0.95f, kDepth / 2 + 2.4f},
          [&](Vec3 at) { m.Box({0.1f, 0.7f, 0.1f}, kCream).At(at).Thin(); });
    m.Box({kWidth, 0.1f, 0.1f}, kCream).At(0, 1.3f, kDepth / 2 + 2.4f).Thin();
    for (const float x : {-3.2f, -2.9f, 3.0f, 3.3f})
        m.Box({0.12f, 1.7f, 0.05f}, x < 0 ? kRed : kBlue).At(x, 1.35f, kDepth / 2 + 2.55f).Turn(-10, 0, 0).Ink(0.5f);
    Chimney(m, {2.2f, 3.2f, -1.6f}, 2.8f);
    m.Box({3.4f, 0.8f, 0.2f}, kYellow).At(0, kHeight - 0.4f, kDepth / 2 + 0.3f).Ink(0.7f);
    m.Box({3.0f, 0.55f, 0.24f}, kBlue).At(0, kHeight - 0.4f, kDepth / 2 + 0.3f).Ink(0);
}

// A concrete arch across the valley's head, its spillway pouring down the face and a gate tower at each end.
void Dam(Builder& m) {
    constexpr float kLength = 16, kHeight = 4.2f;
    m.Box({kLength, kHeight, 2.6f}, Paint::Gradient(Darker(kConcrete, 0.15f), kConcrete, 0, kHeight))
        .At(0, kHeight / 2, 0);
    m.Box({kLength + 0.4f, 0.35f, 3}, Lighter(kConcrete, 0.2f)).At(0, kHeight + 0.15f, 0);
    m.Row(9, {-kLength / 2 + 0.4f, kHeight + 0.55f, 1.35f}, {kLength / 2 - 0.4f, kHeight + 0.55f, 1.35f},
          [&](Vec3 at) { m.Box({0.12f, 0.5f, 0.12f}, kSteel).At(at).Thin(); });
    m.Box({kLength - 0.6f, 0.1f, 0.1f}, kSteel).At(0, kHeight + 0.8f, 1.35f).Thin();
    // The spillway: a chute of falling water and the foam it raises at the foot.
    m.Box({3.4f, kHeight - 0.2f, 0.3f}, Paint::Gradient(kIceDeep, kIce, 0, kHeight))
        .At(0, kHeight / 2, 1.4f)
        .Glow(0.2f);
    m.Box({3.8f, 0.3f, 1.6f}, kIceDeep).At(0, 0.15f, 2.2f).Gloss().Ink(0);
    for (const float x : {-1.2f, 0.0f, 1.2f})
        m.Sphere({0.7f, 0.35f, 0.5f}, kSnow).At(x, 0.3f, 2.3f).Faceted().Density(0.5f);
    m.Mirror([&] {
        m.Box({1.8f, kHeight + 2, 2}, kConcrete).At(kLength / 2 - 0.4f, (kHeight + 2) / 2, 0.2f);
        m.Box({2.1f, 0.3f, 2.3f}, kRed).At(kLength / 2 - 0.4f, kHeight + 2.1f, 0.2f);
        LitWindow(m, {kLength / 2 - 0.4f, kHeight + 1, 1.25f}, {0.6f, 0.5f});
    });
    SnowCap(m, {-4, kHeight + 0.35f, 0}, {1.6f, 0.3f, 1.2f});
    SnowCap(m, {4.5f, kHeight + 0.35f, -0.2f}, {1.4f, 0.25f, 1.1f});
}

// A round house of snow blocks with a tunnel for a door.
void Igloo(Builder& m) {
    m.Dome({1.6f, 1.3f, 1.6f}, kSnow).Sides(12);
    for (const float y : {0.4f, 0.8f, 1.1f})
        m.Torus(1.6f * std::sqrt(1 - (y / 1.3f) * (y / 1.3f)), 0.03f, kSnowShade).At(0, y, 0).Sides(12).Ink(0);
    m.Cylinder(0.6f, 1.1f, kSnow).AlongZ().At(0, 0.25f, 1.5f).Sides(8);
    m.Disc(0.45f, Color::Hex(0x3A2E6A)).AlongZ().At(0, 0.32f, 2.06f).Ink(0);
}

// The winding tower over a mine shaft: a trestle of beams, its wheel on top and the engine shed at its foot.
void MineHead(Builder& m) {
    constexpr Color kBeam = Color::Hex(0x8A4A32);
    m.Box({5, 0.3f, 4}, Color::Hex(0x9C9AC0)).At(0, 0.15f, 0);
    m.Mirror([&] {
        m.Box({0.3f, 6, 0.3f}, kBeam).At(1.2f, 3.2f, -0.8f).Turn(0, 0, 6);
        m.Box({0.3f, 6, 0.3f}, kBeam).At(1.2f, 3.2f, 0.8f).Turn(0, 0, 6);
        m.Box({0.25f, 5.6f, 0.25f}, kBeam).At(1.1f, 3.1f, 1.9f).Turn(-24, 0, 0).Thin();
    });
    for (const float y : {1.6f, 3.2f, 4.8f})
        m.Box({2.4f - y * 0.12f, 0.2f, 1.9f}, Lighter(kBeam, 0.1f)).At(0, y, 0).Ink(0.5f);
    m.Group(At(0, 6.3f, 0).Turn(0, 0, 90), [&] {
        m.Torus(0.95f, 0.12f, kRed).Sides(14);
        m.Around(4, [&] { m.Box({0.08f, 0.06f, 1.8f}, kIron).Thin(); });
    });
    m.Box({2.8f, 0.14f, 2.2f}, kIron).At(0, 5.6f, 0);
    SnowCap(m, {0, 5.7f, 0}, {1.2f, 0.18f, 0.9f});
    // The engine shed and the shaft's mouth in front, with a cart on its rails.
    m.Box({3.4f, 1.8f, 1.6f}, Color::Hex(0x5E8AD0)).At(0, 1.2f, -1.6f);
    m.Profile({{-1.1f, 0}, {1.1f, 0}, {0, 0.7f}}, 3.8f, kSnow).At(0, 2.1f, -1.6f);
    m.Box({1.6f, 1.4f, 0.1f}, Color::Hex(0x2A1F4A)).At(0, 1.0f, 0.8f).Ink(0.5f);
    m.Mirror([&] { m.Box({0.08f, 0.06f, 3}, kSteel).At(0.45f, 0.34f, 2).Ink(0); });
    m.Box({1.1f, 0.6f, 0.9f}, kOrange).At(0, 0.75f, 2.6f);
    m.Dome({0.45f, 0.3f, 0.35f}, Color::Hex(0x6A6490)).At(0, 1.05f, 2.6f).Sides(7).Ink(0.4f);
}

// A white dome on a round house, its slit open on the night sky and the telescope peering out.
void Observatory(Builder& m) {
    m.Cylinder(3.2f, 0.4f, Color::Hex(0x9C9AC0)).At(0, 0.2f, 0).Sides(14);
    m.Cylinder(2.6f, 2.4f, kCream).At(0, 1.6f, 0).Sides(14);
    m.Torus(2.62f, 0.12f, kBlue).At(0, 2.8f, 0).Sides(14).Ink(0.4f);
    m.Dome({2.7f, 2.4f, 2.7f}, Paint::Gradient(kSteel, kWhite, 2.8f, 5.2f)).At(0, 2.8f, 0).Sides(14).Gloss(0.5f);
    m.Box({0.9f, 2.6f, 2.6f}, Color::Hex(0x2A1F4A)).At(0, 4.1f, 1.1f).Turn(-30, 0, 0).Ink(0);
    m.Cylinder(0.32f, 2.6f, kIron).At(0, 4.6f, 1.6f).Turn(-55, 0, 0).Sides(8);
    m.Cylinder(0.36f, 0.2f, kGlass).At(0, 5.35f, 2.35f).Turn(-55, 0, 0).Glow(0.6f).Sides(8).Ink(0);
    LitWindow(m, {1.2f, 1.6f, 2.45f}, {0.6f, 0.7f});
    LitWindow(m, {-1.2f, 1.6f, 2.45f}, {0.6f, 0.7f});
    m.Box({0.8f, 1.3f, 0.1f}, kRed).At(0, 1.05f, 2.62f);
    m.Cylinder(0.06f, 2.2f, kSteel).At(2.4f, 4.2f, -1.2f).Sides(5);
    m.Sphere(0.18f, kRed).At(2.4f, 5.35f, -1.2f).Glow().Sides(6).Ink(0);
}

// A ski jump: the in-run on its trestle, steep from the start hut at the back down to the lip at the front (+Z).
void SkiJump(Builder& m) {
    constexpr float kLength = 11, kTop = 6.5f;
    const float slope = std::atan2(kTop - 0.8f, kLength) * kRadToDeg, run = std::hypot(kTop - 0.8f, kLength);
    m.Group(At(0, (kTop + 0.8f) / 2 + 0.3f, 0).Turn(slope, 0, 0), [&] {
        m.Box({2.2f, 0.3f, run}, Color::Hex(0x5E8AD0));
        m.Box({1.6f, 0.1f, run}, kSnow).At(0, 0.2f, 0).Ink(0);
        m.Mirror([&] { m.Box({0.12f, 0.5f, run}, kRed).At(1.1f, 0.35f, 0).Thin(); });
    });
    for (const float z : {-4.0f, -1.5f, 1.0f, 3.5f}) {
        const float height = 0.8f + (kTop - 0.8f) * (kLength / 2 - z) / kLength;
        m.Mirror([&] { m.Box({0.2f, height, 0.2f}, kIron).At(0.9f, height / 2, z).Thin(); });
        m.Box({1.9f, 0.14f, 0.14f}, kIron).At(0, height * 0.6f, z).Thin();
    }
    m.Box({2.6f, 1.8f, 2}, kRed).At(0, kTop + 1.2f, -kLength / 2 - 0.6f);
    m.Profile({{-1.3f, 0}, {1.3f, 0}, {0, 0.8f}}, 3, kSnow).At(0, kTop + 2.1f, -kLength / 2 - 0.6f);
    LitWindow(m, {0, kTop + 1.3f, -kLength / 2 + 0.45f}, {1.2f, 0.6f});
    m.Mirror([&] { m.Box({0.1f, 1.6f, 0.1f}, kSteel).At(1.5f, kTop + 2.6f, -kLength / 2 - 0.6f).Thin(); });
    m.Box({2.4f, 0.5f, 0.1f}, kYellow).At(0, kTop + 3.2f, -kLength / 2 - 0.6f).Ink(0.6f);
}

} // namespace gm::models::scenery
