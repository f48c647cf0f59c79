/*
 * Assembles the design of a monster truck: a record of proportions, colours and fittings, plus
 * drawing functions that are handed over rather than called here. Suspension draws the frame
 * between the wheels and Body the cab and its load bed, while Face and TusksAndFur decorate the
 * upper and lower jaw. kAxles feeds both the drawn axle shafts and the wheels of the design, so
 * the two stay in line.
 */
#include "content/models/cars/car_design.h"

namespace gm::models::cars {

namespace {

constexpr Color kFur = Color::Hex(0xEEF6FF);
constexpr std::array<Axle, 2> kAxles{{{1.6f, 1.25f, 1.25f, 1.15f}, {1.6f, -1.55f, 1.25f, 1.15f}}};

void CoilSpring(Builder& m) {
    // The coarse model swaps the coil for a cylinder of the same height. It is raised by 0.6, half
    // of 1.2, because a cylinder is centred on its position while the coil climbs from zero.
    if (!m.fine()) {
        m.Cylinder(0.22f, 1.2f, kYellow).At(0, 0.6f, 0).Density(0.7f).Thin();
        return;
    }
    Path coil;
    // Steps of 60 degrees up to i = 24 make 1440 degrees, or four whole turns, and climb to 0.05 *
    // 24 = 1.2. The count, angle and rise have to change together.
    for (int i = 0; i <= 24; ++i)
        coil.push_back({0.2f * CosDeg(60.f * i), 0.05f * i, 0.2f * SinDeg(60.f * i)});
    m.Tube(coil, 0.06f, kYellow).Sides(6).Thin();
}

void Suspension(Builder& m) {
    m.Box({1, 0.4f, 3.4f}, kIron).At(0, 1.5f, -0.1f);
    m.Box({0.8f, 0.9f, 1.6f}, kTyre).At(0, 2.05f, -0.5f);
    m.Box({4, 0.26f, 0.22f}, kOrange).At(0, 1.35f, -0.15f).NoShadow();
    for (const Axle& axle : kAxles) {
        m.Cylinder(0.2f, 3, kIron).AlongX().At(0, axle.Radius, axle.Z).Density(0.7f);
        m.Mirror([&] { m.Group(At(0.7f, 1.35f, axle.Z * 0.9f), [&] { CoilSpring(m); }); });
    }
}

void Body(Builder& m) {
    m.Box({2.2f, 0.95f, 2.9f}, kBlue, 0.22f).At(0, 2.85f, -0.95f);
    m.Box({2.23f, 0.2f, 2.4f}, kWhite, 0).At(0, 2.9f, -0.95f).Decal();
    m.Box({1.7f, 0.06f, 0.8f}, Darker(kBlue, 0.55f), 0).At(0, 3.31f, -1.8f).Decal();
    DrawCab(m, {.Floor = {0, 3.2f, -0.55f},
                .Size = {1.9f, 1, 1.72f},
                .Walls = kBlue,
                .Roof = kWhite,
                .FrontRake = 0.4f,
                .BackRake = 0.05f});
    m.Row(4, {-0.7f, 4.48f, -0.02f}, {0.7f, 4.48f, -0.02f}, [&](Vec3 at) {
        m.Cylinder(0.2f, 0.22f, kIron).AlongZ().At(at).Density(0.8f).Thin();
        // The lamp is 0.22 deep, so its front lies 0.11 ahead of its centre. The disc at 0.125
        // clears it by 0.015 and does not flicker against it.
        m.Disc(0.15f, Color::Hex(0xFFF5A8)).AlongZ().At(at + Vec3{0, 0, 0.125f}).Glow();
    });
    TailLights(m, {0.7f, 2.9f, -2.4f});
    m.Mirror([&] {
        m.Tube({{0.85f, 3.3f, -2.2f}, {0.85f, 4, -1.85f}, {0.85f, 4.1f, -1.35f}}, 0.1f, kOrange);
        ExhaustPipe(m, {{0.5f, 2.3f, -1.9f}, {0.5f, 2.3f, -2.7f}}, 0.17f);
    });
}

void Face(Builder& m) {
    m.Mirror([&] {
        DrawEye(m, {.Position = {0.5f, 0.92f, 0.68f}, .Radius = 0.46f, .Lid = kBlue, .LookDown = 18, .Brow = kWhite});
    });
    m.Sphere({0.35f, 0.2f, 0.22f}, kTyre).At(0, 0.48f, 1.52f);
}

void TusksAndFur(Builder& m) {
    m.Mirror([&] {
        m.Tube({{0.72f, 0, 1.7f}, {0.87f, 0.55f, 1.87f}, {0.8f, 1.08f, 1.72f}}, {0.22f, 0.17f, 0.01f}, kTooth)
            .Glow(0.3f);
        for (const float i : {0, 1, 2})
            m.Spike(0.28f, 0.8f, kFur).At(1.05f, 0.3f - i * 0.3f, 0.1f).Turn(-52 - i * 17, -40, 0);
    });
    m.Row(3, {-0.42f, -0.35f, 1.5f}, {0.42f, -0.35f, 1.5f},
          [&](Vec3 at) { m.Spike(0.26f, 0.6f, kFur).At(at).Turn(160, 0, 0); });
}

} // namespace

// A shaggy, tusked pick-up on enormous tyres.
CarDesign Bigfoot() {
    // Exhaust repeats the end point of the pipe drawn in Body, and Turret stands 0.14 above the
    // cab walls, which end at 3.2 + 1 = 4.2. Move these with the shapes they belong to.
    return {
        .Scale = 0.52f,
        .Body = Body,
        .Chassis = Suspension,
        .Jaws = {.Hinge = {0, 2.8f, 0.45f},
                 .Length = 1.75f,
                 .HalfWidth = 1.1f,
                 .TipHalfWidth = 0.94f,
                 .Underbite = 1.2f,
                 .Upper = {.Skin = kBlue, .Height = 0.8f, .TipHeight = 0.6f, .Gape = 35, .Trim = Face},
                 .Lower = {.Skin = kFur, .Height = 0.6f, .TipHeight = 0.48f, .Gape = 12, .Trim = TusksAndFur},
                 .Teeth = {.Count = 8, .Length = 0.42f}},
        .Wheels = {.Hub = kOrange},
        .Axles = {kAxles.begin(), kAxles.end()},
        .Fittings = {.Turret = {0, 4.34f, -0.8f},
                     .Ram = {2, 1.3f, -0.15f},
                     .Exhaust = {0.5f, 2.3f, -2.7f},
                     .Gadgets = {{{0.42f, 3.34f, -1.9f}, {1.05f, 3.3f, -0.9f}}}},
    };
}

} // namespace gm::models::cars
