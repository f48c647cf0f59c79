/*
 * Models a steam engine with the head of a pig. Body stacks the boiler, smokestack, cab and
 * running gear, Snout trims the upper jaw, and TusksAndCowcatcher trims the lower one, so the bars
 * at the front go with that jaw. The smoke is a swaying part within the smokestack. The coupling
 * rods and the axles are given separately and must be kept in step.
 */
#include "content/models/cars/car_design.h"

namespace gm::models::cars {

namespace {

constexpr Color kBoiler = Color::Hex(0x3D4270);
constexpr Color kPig = Color::Hex(0xFF8FA8);

void Smokestack(Builder& m) {
    m.Lathe({{0.3f, 0}, {0.3f, 0.7f}, {0.68f, 1.35f}, {0.68f, 1.55f}, {0.5f, 1.7f}, {0, 1.6f}}, kBoiler);
    m.Cylinder(0.71f, 0.2f, kBrass).At(0, 1.45f, 0).Thin();
    m.Part(part::kSway, At(0, 1.6f, 0), [&] {
        // Assigning a whole finish puts the fields not named here back to their defaults, while
        // density is scaled from the value already in force. Both have to be set before the puffs
        // are drawn.
        m.finish() = {.Ink = 0.6f, .Glow = 0.4f};
        m.density() *= 0.8f;
        m.Sphere(0.36f, kWhite).At(0, 0.3f, -0.15f);
        m.Sphere(0.46f, kWhite).At(0, 0.58f, -0.68f);
        m.Sphere(0.32f, kWhite).At(0, 0.65f, -1.25f);
    });
}

void Body(Builder& m) {
    m.Cylinder(1.02f, 2.4f, kBoiler).AlongZ().At(0, 1.85f, -0.3f);
    for (const float z : {-1.05f, -0.35f, 0.35f})
        m.Lathe({{1.01f, -0.1f}, {1.06f, -0.07f}, {1.06f, 0.07f}, {1.01f, 0.1f}}, kBrass)
            .AlongZ()
            .At(0, 1.85f, z)
            .Ink(0)
            .NoShadow();
    m.Dome({0.33f, 0.55f, 0.33f}, kBrass).At(0, 2.8f, -0.95f);
    m.Group(At(0, 2.7f, -0.15f), [&] { Smokestack(m); });
    m.Box({2.1f, 0.3f, 3.8f}, kRed).At(0, 1, -0.9f);
    m.Box({2.1f, 1.2f, 1.45f}, kRed).At(0, 1.7f, -2.05f);
    m.Box({1.9f, 0.7f, 0.6f}, kBoiler).At(0, 1.95f, -2.95f).NoShadow();
    DrawCab(m, {.Floor = {0, 2.2f, -2.05f},
                .Size = {2, 1.2f, 1.42f},
                .Walls = kRed,
                .Roof = kBoiler,
                .FrontRake = 0,
                .BackRake = 0});
    m.Mirror([&] {
        // The rod joins the rear wheels at z -2 and the middle ones at -0.52, a little below their
        // hubs. At x 1.52 it runs along their outer faces, which are at 1.25 + 0.19 = 1.44.
        m.Tube({{1.52f, 0.62f, -1.9f}, {1.52f, 0.5f, -0.55f}}, 0.09f, kBrass);
        ExhaustPipe(m, {{0.6f, 1.2f, -2.6f}, {0.6f, 1.2f, -3.05f}}, 0.19f, kBrass);
    });
}

void Snout(Builder& m) {
    // Scale works on the shape's own axes, before AlongZ. The length of 0.6 is therefore unchanged
    // and the front is at 1.55 + 0.3 = 1.85, with the nostrils 0.015 ahead of it.
    m.Cylinder(0.5f, 0.6f, Color::Hex(0xFF6F93)).AlongZ().At(0, 0.58f, 1.55f).Scale(1.2f, 1, 0.9f);
    m.Mirror([&] {
        m.Disc(0.11f, kMouth).AlongZ().At(0.22f, 0.58f, 1.865f).Scale(1, 1, 1.7f);
        DrawEye(m, {.Position = {0.52f, 1.15f, 0.95f}, .Radius = 0.4f, .Lid = kPig, .Iris = Color::Hex(0x8A4A1F)});
        m.Spike(0.4f, 0.9f, kPig).At(0.72f, 1, 0.2f).Turn(6, 0, -40).Scale(1, 1, 0.45f);
    });
}

void TusksAndCowcatcher(Builder& m) {
    m.Mirror([&] {
        m.Tube({{0.85f, 0, 1.1f}, {1.3f, 0.35f, 1.5f}, {1.25f, 1.15f, 1.7f}}, {0.22f, 0.18f, 0.01f}, kTooth).Glow(0.3f);
    });
    for (const float angle : {-69, -46, -23, 0, 23, 46, 69}) {
        const float across = SinDeg(angle), ahead = CosDeg(angle);
        // Each bar joins a small upper arc to a wider, lower one. At 0 degrees it runs from z 1.55
        // to 2.3 in the middle; at 69 it starts near x 0.79 and ends near 1.07, so the bars fan
        // out.
        m.Tube({{across * 0.85f, -0.15f, 0.85f + ahead * 0.7f}, {across * 1.15f, -0.62f, 1.1f + ahead * 1.2f}}, 0.11f,
               kBrass)
            .Density(0.8f);
    }
}

} // namespace

// A steam engine with a boar's head.
CarDesign Railhog() {
    // The rear wheels are the largest, with a radius of 0.85 against 0.5 and 0.6. Turret stands
    // 0.14 above the cab walls, which end at 2.2 + 1.2 = 3.4.
    return {
        .Body = Body,
        .Jaws = {.Hinge = {0, 1.5f, 0.95f},
                 .Length = 1.6f,
                 .HalfWidth = 1.05f,
                 .TipHalfWidth = 0.9f,
                 .Straight = 0.5f,
                 .Squareness = 2.5f,
                 .Upper = {.Skin = kPig, .Height = 1.3f, .TipHeight = 1.05f, .Gape = 23, .Trim = Snout},
                 .Lower = {.Skin = kRed, .Gape = 19, .Trim = TusksAndCowcatcher},
                 .Teeth = {.Count = 8, .Length = 0.38f}},
        .Wheels = {.Hub = kRed, .Tread = Tread::Slick},
        .Axles = {{1.25f, 0.6f, 0.5f, 0.38f}, {1.25f, -0.52f, 0.6f, 0.38f}, {1.25f, -2, 0.85f, 0.38f}},
        .Fittings = {.Turret = {0, 3.54f, -2.05f},
                     .Ram = {1.2f, 1.35f, -0.4f},
                     .Exhaust = {0.6f, 1.2f, -3.05f},
                     .Gadgets = {{{0.75f, 2.55f, -0.8f}, {0.55f, 2.3f, -2.95f}}}},
        .Nose = 2.9f,
    };
}

} // namespace gm::models::cars
