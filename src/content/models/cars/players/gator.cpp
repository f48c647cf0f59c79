/*
 * Draws a car that is part crocodile: Body lofts the hull, then adds the cab, tail, fenders and
 * pipes, and Snout trims the upper jaw. kRearAxle is used twice, as the rear wheels of the design
 * and as the centre for the fenders and their spikes, so a change of its radius or z moves them
 * together. The tail is a part of its own, so it can sway apart from the hull.
 */
#include "content/models/cars/car_design.h"

namespace gm::models::cars {

namespace {

constexpr Color kHide = kGreen;
constexpr Color kDarkHide = Color::Hex(0x0E8F52);
constexpr Axle kRearAxle{1.42f, -1.35f, 0.9f, 0.8f};

void Tail(Builder& m) {
    // The path begins at the origin because that is the pivot of the swaying part, and the four
    // radii pair with the four points, narrowing from 0.55 to 0.03.
    m.Tube({{0, 0, 0}, {0, 0.15f, -0.8f}, {0, 0.6f, -1.4f}, {0, 1.3f, -1.6f}}, {0.55f, 0.42f, 0.26f, 0.03f}, kHide);
    // The spikes are placed by hand along the top of the tube. Here the tube's top is at about
    // 0.55, so a spike at 0.4 is rooted inside it. A new tail curve needs new spike positions.
    m.Spike(0.27f, 0.6f, kOrange).At(0, 0.4f, -0.3f).Turn(-6, 0, 0).Thin();
    m.Spike(0.23f, 0.52f, kOrange).At(0, 0.5f, -0.7f).Turn(6, 0, 0).Thin();
    m.Spike(0.19f, 0.42f, kOrange).At(0, 0.75f, -1.15f).Turn(28, 0, 0).Thin();
}

void Body(Builder& m) {
    m.Loft({{-2.15f, 0.8f, 0.9f, 1.6f},
            {-1.95f, 1.1f, 0.65f, 1.85f},
            {-0.8f, 1.2f, 0.55f, 1.85f},
            {0.55f, 1.15f, 0.5f, 1.75f}},
           Paint::Split(kCream, kHide, 0.85f));
    DrawCab(m, {.Floor = {0, 1.68f, -0.85f},
                .Size = {1.85f, 0.96f, 2.2f},
                .Walls = kHide,
                .Roof = kCream,
                .FrontRake = 0.55f,
                .BackRake = 0.55f});
    m.Part(part::kSway, At(0, 1.4f, -1.9f), [&] { Tail(m); });
    TailLights(m, {0.66f, 1.5f, -2.1f});
    m.Mirror([&] {
        // Only the radius and z come from kRearAxle. The x of 1.38 is set apart, 0.04 inside the
        // 1.42 of the wheel, and has to be changed by hand.
        const Vec3 axle{1.38f, kRearAxle.Radius, kRearAxle.Z};
        Fender(m, axle, kRearAxle.Radius, 0.9f, kHide);
        m.Group(At(axle), [&] { SpikeFan(m, 3, {-40, 0, 0}, {23, 0, 0}, 1.15f, {0.19f, 0.44f}, kOrange); });
        ExhaustPipe(m, {{0.62f, 1.0f, -1.8f}, {0.66f, 1.02f, -2.3f}, {0.7f, 1.15f, -2.65f}}, 0.2f);
    });
}

void Snout(Builder& m) {
    m.Mirror([&] {
        DrawEye(
            m,
            {.Position = {0.56f, 1.05f, 0.66f}, .Radius = 0.54f, .Lid = kHide, .Slit = true, .Yaw = 32, .LidLift = 28});
        m.Sphere({0.27f, 0.24f, 0.32f}, kHide).At(0.36f, 0.5f, 2.42f).Density(0.8f);
        // The nostril is offset from the centre of the bump by about nine tenths of the way to its
        // surface, so moving the bump alone would bury it or leave it floating.
        m.Dome({0.13f, 0.08f, 0.12f}, kInk).Along({0.1f, 0.4f, 1}).At(0.39f, 0.59f, 2.68f).Decal().Matte();
        m.Row(3, {0.99f, 0.36f, 1}, {0.9f, 0.3f, 1.84f},
              [&](Vec3 at) { m.Sphere({0.06f, 0.1f, 0.15f}, kDarkHide).At(at).Decal().FineOnly(); });
    });
    m.Row(3, {0, 0.67f, 1.2f}, {0, 0.55f, 1.96f},
          [&](Vec3 at) { m.Spike(0.18f, 0.34f, kOrange).At(at).Turn(-12, 0, 0).Thin(); });
}

} // namespace

// A hot rod with a crocodile's snout and tail.
CarDesign Gator() {
    // The exhaust fitting is the last point of the pipe in Body, and the turret stands just above
    // the cab walls, which end at 1.68 + 0.96 = 2.64.
    return {
        .Body = Body,
        .Jaws =
            {.Hinge = {0, 1.15f, 0.55f},
             .Length = 2.9f,
             .HalfWidth = 1.12f,
             .TipHalfWidth = 0.9f,
             .Straight = 0.72f,
             .Upper = {.Skin = kHide, .Lip = kDarkHide, .Height = 0.85f, .TipHeight = 0.5f, .Gape = 29, .Trim = Snout},
             .Lower = {.Skin = kCream, .Lip = Color::Hex(0xF2C86E), .Gape = 8},
             .Teeth = {.Count = 12, .Length = 0.52f, .Fang = 2}},
        .Axles = {{1.4f, 0.3f, 0.6f, 0.55f}, kRearAxle},
        .Fittings = {.Turret = {0, 2.75f, -0.85f},
                     .Ram = {1.3f, 1.35f, -0.25f},
                     .Exhaust = {0.7f, 1.15f, -2.65f},
                     .Gadgets = {{{1.35f, 2.1f, -1.1f}, {0.65f, 1.85f, -2}}}},
    };
}

} // namespace gm::models::cars
