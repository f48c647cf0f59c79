/*
 * Describes one car as a CarDesign value made of figures and three drawing functions. Body is laid
 * out apart from the jaws, while Helmet and Beard are handed to them as trim, so their coordinates
 * start at the hinge and they tilt with the jaw they ride on. Paired pieces are given once, on the
 * right, inside Mirror.
 */
#include "content/models/cars/car_design.h"

namespace gm::models::cars {

namespace {

constexpr Color kPaint = Color::Hex(0xD92648);
constexpr Color kBeard = Color::Hex(0xFF8A1F);

void RoundShield(Builder& m) {
    m.Cylinder(0.54f, 0.12f, kYellow);
    // x and z have the same sign in two opposite quarters, which become white, and the other two
    // blue. Twelve sides give each quarter three facets.
    const auto quarters = [](Vec3 point) { return point.x * point.z > 0 ? kWhite : kBlue; };
    m.Lathe({{0.43f, 0.065f}, {0, 0.11f}}, Paint::ByFace(quarters)).Sides(12).Decal();
    m.Dome({0.16f, 0.16f, 0.16f}, kSteel).At(0, 0.07f, 0).Thin();
}

void OrganPipes(Builder& m) {
    for (const float i : {0, 1, 2}) {
        // Each pipe ends further out, up and back than the one before, from (1.15, 3.1, -1.3) to
        // (1.31, 3.5, -2.4). The tube and its flame share this point, so they move together.
        const Vec3 mouth{1.15f + i * 0.08f, 3.1f + i * 0.2f, -1.3f - i * 0.55f};
        m.Tube({{0.5f, 2, -0.8f - i * 0.35f}, {0.9f, 2.5f, -0.9f - i * 0.42f}, mouth}, {0.13f, 0.13f, 0.18f}, kSteel)
            .Density(0.8f);
        m.Spike(0.17f, 0.7f, Paint::Gradient(kYellow, kOrange, 0.2f, 0.7f))
            .At(mouth)
            .Turn(-28, 0, -8)
            .Glow()
            .Thin()
            .FootShade(0)
            .NoShadow();
    }
}

void Body(Builder& m) {
    m.Loft({{-2.1f, 0.6f, 1.1f, 1.9f}, {-1.8f, 0.95f, 0.8f, 2.15f}, {-0.5f, 1, 0.55f, 1.9f}, {0.7f, 1, 0.5f, 1.7f}},
           kPaint);
    m.Box({1, 0.6f, 1.2f}, kIron).At(0, 2.25f, -1.2f);
    m.Taper(0.42f, 0.5f, 0.9f, kSteel).At(0, 2.9f, -1.5f).Density(0.7f);
    TailLights(m, {0.3f, 1.7f, -2.1f});
    m.Mirror([&] {
        OrganPipes(m);
        m.Group(At(1.12f, 1.55f, -0.1f).Turn(0, 0, -80), [&] { RoundShield(m); });
        ExhaustPipe(m, {{0.4f, 1.2f, -1.9f}, {0.45f, 1.25f, -2.5f}}, 0.18f);
    });
}

void Helmet(Builder& m) {
    m.Dome({1.06f, 1.05f, 0.95f}, kSteel).At(0, 1.1f, 0.35f);
    // Scaled to 0.99 from front to back, the band stands 0.04 proud of the dome there as well as
    // at the sides.
    m.Cylinder(1.1f, 0.22f, kYellow).At(0, 1.18f, 0.35f).Scale(1, 1, 0.9f);
    m.Spike(0.16f, 0.5f, kYellow).At(0, 2.1f, 0.35f);
    m.Box({0.2f, 0.6f, 0.14f}, kYellow).At(0, 0.92f, 1.38f);
    m.Mirror([&] {
        DrawEye(m, {.Position = {0.5f, 0.78f, 1.12f},
                    .Radius = 0.4f,
                    .Lid = kPaint,
                    .Iris = Color::Hex(0x38C8FF),
                    .LookDown = 20,
                    .Brow = kBeard});
        m.Tube({{0.85f, 1.5f, 0.35f}, {1.6f, 1.65f, 0.45f}, {1.95f, 2.3f, 0.7f}, {1.65f, 3, 1}},
               {0.36f, 0.3f, 0.18f, 0.01f}, kCream);
        m.Cylinder(0.42f, 0.16f, kYellow).AlongX().At(1.03f, 1.53f, 0.37f).Thin();
    });
}

void Beard(Builder& m) {
    for (const float side : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
        const float outer = std::abs(side);
        // The beard thins out and curves back towards the sides: the middle spike is 0.95 long at
        // z 1.6, the outermost 0.7 at z 1.3. A turn of 102 degrees points the middle one forward
        // and 12 degrees below level, before the jaw's gape is added.
        m.Spike(0.3f, 0.95f - outer * 0.25f, kBeard)
            .At(side * 0.75f, -0.24f, 1.6f - outer * 0.3f)
            .Turn(102, side * 34, 0);
    }
}

} // namespace

// A dragster in a horned helmet, with a beard and an organ of flaming pipes.
CarDesign Berserker() {
    // The Exhaust fitting repeats the last point of the exhaust pipe in Body, so the two have to
    // be changed together.
    return {
        .Body = Body,
        .Jaws = {.Hinge = {0, 1.2f, 0.7f},
                 .Length = 1.9f,
                 .HalfWidth = 1.08f,
                 .TipHalfWidth = 0.92f,
                 .Upper = {.Skin = kPaint, .Height = 0.9f, .TipHeight = 0.6f, .Gape = 33, .Trim = Helmet},
                 .Lower = {.Skin = kBeard, .Gape = 13, .Trim = Beard},
                 .Teeth = {.Count = 9, .Length = 0.5f, .Fang = 2}},
        .Wheels = {.Hub = kSteel, .Spiked = true},
        .Axles = {{1.35f, 0.5f, 0.52f, 0.45f}, {1.45f, -1.5f, 1.1f, 0.9f}},
        .Fittings = {.Turret = {0, 3.35f, -1.5f},
                     .Ram = {1.3f, 1.15f, -0.15f},
                     .Exhaust = {0.45f, 1.25f, -2.5f},
                     .Gadgets = {{{0.4f, 2, -2}, {0.7f, 1.85f, -0.45f}}}},
    };
}

} // namespace gm::models::cars
