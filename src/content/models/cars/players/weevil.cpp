/*
 * Builds the design of a beetle-shaped car from plain drawing functions and a table of sizes.
 * Weevil stores Body and Face as callbacks in the returned design, so they draw nothing until
 * someone calls them with a Builder. Body calls WingCase, while Face calls DrillBit and Feeler.
 * The axle table serves both the legs and the design's axle list, which keeps the two in step.
 */
#include "content/models/cars/car_design.h"

namespace gm::models::cars {

namespace {

constexpr Color kHead = Color::Hex(0x2D62C9);
constexpr Vec3 kWingCase{1.3f, 1.95f, 1.65f};
// Body reads just Z from here for its legs. The outer leg end repeats the 1.62 by hand, so a
// change to the first number needs the same change there.
constexpr std::array<Axle, 3> kAxles{
    {{1.62f, 0.35f, 0.48f, 0.42f}, {1.62f, -0.72f, 0.48f, 0.42f}, {1.62f, -1.8f, 0.48f, 0.42f}}};

void WingCase(Builder& m) {
    m.Dome(kWingCase, kTeal).Density(0.9f);
    Spot(m, kWingCase, 43, 47, 0.3f, kYellow);
    Spot(m, kWingCase, 29, 111, 0.36f, kYellow);
    Spot(m, kWingCase, 50, 145, 0.26f, kYellow);
    Spot(m, kWingCase, 17, 56, 0.22f, kYellow);
    Spot(m, kWingCase, 18, 155, 0.24f, kYellow);
}

void Body(Builder& m) {
    m.Box({1.9f, 0.5f, 2.8f}, kIron).At(0, 0.75f, -0.6f);
    // The seam between the wing cases.
    m.Torus(1, 0.045f, Darker(kTeal, 0.6f), 180)
        .Scale(kWingCase.z * 0.98f, 1.6f, kWingCase.y * 0.98f)
        .Turn(-90, 90, 0)
        .At(0, 0.85f, -0.75f)
        .Decal();
    m.Mirror([&] {
        m.Group(At(0.18f, 0.85f, -0.75f).Turn(0, 0, -3), [&] { WingCase(m); });
        for (const Axle& axle : kAxles)
            m.Tube({{1.05f, 1, axle.Z}, {1.5f, 1.3f, axle.Z}, {1.62f, 0.95f, axle.Z}}, 0.11f, kHead);
        ExhaustPipe(m, {{0.5f, 0.75f, -1.9f}, {0.55f, 0.85f, -2.6f}}, 0.17f);
    });
}

void DrillBit(Builder& m) {
    constexpr int kTurns = 4;
    m.Cylinder(0.25f, 0.3f, kOrange);
    m.Cone(0.22f, 0.9f, Paint::Gradient(Color::Hex(0x8797BD), kSteel, 0, 0.4f)).At(0, 0.14f, 0);
    // Rings shrink with the cone as they climb: radii 0.2, 0.158, 0.116 and 0.074. A sixth turn
    // would give 0.2 - 0.21, a negative radius.
    for (int i = 0; i < kTurns; ++i)
        m.Torus(0.2f - 0.042f * i, 0.04f, Color::Hex(0x8797BD))
            .At(0, 0.24f + 0.17f * i, 0)
            .Turn(0, 0, 14)
            .Thin()
            .FineOnly();
}

void Feeler(Builder& m) {
    m.Tube({{0, 0, 0}, {0.25f, 1, 0.4f}, {0.6f, 1.4f, 1}}, 0.06f, Darker(kHead, 0.7f)).Thin();
    m.Sphere(0.22f, kYellow).At(0.6f, 1.4f, 1).Glow(0.3f);
}

void Face(Builder& m) {
    m.Tube({{0, 0.4f, 1.05f}, {0, 0.62f, 1.8f}, {0, 0.45f, 2.45f}, {0, 0.1f, 2.85f}}, {0.36f, 0.21f, 0.17f}, kHead);
    // The bit is modelled pointing up, so 132 degrees about X tips it forward and down, carrying
    // on the droop of the snout.
    m.Group(At(0, 0.05f, 2.9f).Turn(132, 0, 0), [&] { DrillBit(m); });
    m.Mirror([&] {
        DrawEye(m,
                {.Position = {0.55f, 1, 0.65f}, .Radius = 0.54f, .Lid = kHead, .Iris = kRed, .Yaw = 24, .LidLift = 37});
        // Feeler starts at its own origin, which puts the part's pivot at the root of the stalk.
        m.Part(part::kSway, At(0.18f, 0.65f, 1.25f), [&] { Feeler(m); });
    });
}

} // namespace

// A spotted beetle on six legs, with a drill for a nose.
CarDesign Weevil() {
    // The exhaust fitting repeats the last point of the pipe drawn in Body; move them together.
    return {
        .Body = Body,
        .Jaws = {.Hinge = {0, 1.05f, 0.7f},
                 .Length = 1.7f,
                 .HalfWidth = 1,
                 .TipHalfWidth = 0.78f,
                 .Straight = 0.4f,
                 .Squareness = 2.4f,
                 .Upper = {.Skin = kHead, .Height = 1.05f, .TipHeight = 0.65f, .Gape = 33, .Trim = Face},
                 .Lower = {.Skin = kTeal},
                 .Teeth = {.Count = 9, .Length = 0.44f}},
        .Wheels = {.Tread = Tread::Painted},
        .Axles = {kAxles.begin(), kAxles.end()},
        .Fittings = {.Turret = {0, 2.75f, -0.8f},
                     .Ram = {1.4f, 1.45f, -0.2f},
                     .Exhaust = {0.55f, 0.85f, -2.6f},
                     .Gadgets = {{{0.95f, 2.3f, -1}, {0.55f, 2.1f, -1.85f}}}},
    };
}

} // namespace gm::models::cars
