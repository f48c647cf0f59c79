/*
 * Designs a gunboat on tank tracks. Tracks is the chassis, Body carries the hull, main gun,
 * funnels and portholes, and Prow trims the upper jaw. The track constants shape both the drawn
 * belt and the Treads of the design, while the road wheels are lined up with the same constants in
 * Ironclad(). The main gun is built from nested parts, so its barrel can move inside a tilted
 * cradle.
 */
#include "content/models/cars/car_design.h"

namespace gm::models::cars {

namespace {

constexpr Color kArmour = Color::Hex(0x7C93BD);
constexpr float kTrackX = 1.35f;
constexpr float kTrackMiddle = -0.5f;

constexpr float kTrackRadius = 0.56f, kTrackHalfRun = 1.42f, kTrackWidth = 0.8f;

void Track(Builder& m) {
    constexpr float kRadius = kTrackRadius, kHalfRun = kTrackHalfRun;
    m.finish().Gloss = 0;
    const int points = m.fine() ? 9 : 5;
    Outline belt;
    for (const float end : {1, -1}) {
        // Each pass adds a half circle. Multiplying by -1 turns the second one by half a
        // revolution instead of mirroring it, so the outline carries on in the same direction and
        // closes into a loop 2 * (1.42 + 0.56) = 3.96 long.
        for (const Vec2 point : Arc(kRadius, -90, 90, points))
            belt.push_back((point + Vec2{kHalfRun, 0}) * end);
    }
    m.Profile(belt, kTrackWidth, kTyre, 0.04f);

    // The return type must stay Shape&. Plain deduction would return a copy, and At and Turn would
    // then pose the copy and not the cleat in the model.
    const auto cleat = [&]() -> Shape& {
        return m.Box({0.86f, 0.12f, 0.2f}, Lerp(kTyre, kSteel, 0.14f), m.fine() ? 0.03f : 0).Thin().NoShadow();
    };
    m.Around(2, [&] {
        // Four cleats follow the front curve from its top at 0 degrees to its lower part at 135,
        // and Around repeats them at the rear. None is placed at 180, where the belt meets the
        // ground.
        for (const float angle : {0, 45, 90, 135})
            cleat().At(0, kRadius * CosDeg(angle), kHalfRun + kRadius * SinDeg(angle)).Turn(angle, 0, 0);
    });
}

void Tracks(Builder& m) {
    // The height of 0.56 equals kTrackRadius, which rests the underside of the belt at y = 0.
    // Change both together.
    m.Mirror([&] { m.Group(At(kTrackX, 0.56f, kTrackMiddle), [&] { Track(m); }); });
}

void Barrel(Builder& m) {
    m.Taper(0.3f, 0.23f, 2, kIron).AlongZ().At(0, 0, 1.2f);
    m.Cylinder(0.34f, 0.34f, kBrass).AlongZ().At(0, 0, 2.2f);
    m.Disc(0.21f, kInk).AlongZ().At(0, 0, 2.38f).Matte();
    m.Mount(part::kMuzzle, At(0, 0, 2.4f));
}

void MainGun(Builder& m) {
    m.Dome({0.9f, 0.9f, 0.9f}, Darker(kArmour, 0.15f));
    m.Cylinder(0.94f, 0.14f, kBrass).At(0, 0.04f, 0).Thin();
    // The cradle holds the tilt and the barrel part starts from an empty pose, so movement given
    // to the barrel is measured along the tilted gun.
    m.Part("cradle", At(0, 0.5f, 0.1f).Turn(-24, 0, 0), [&] { m.Part(part::kBarrel, {}, [&] { Barrel(m); }); });
}

void Funnel(Builder& m) {
    m.Cylinder(0.33f, 1.5f, Color::Hex(0x3A3D63)).At(0, 0.7f, 0);
    m.Cylinder(0.355f, 0.3f, kRed).At(0, 1.05f, 0).Thin().NoShadow();
    m.Disc(0.22f, kInk).At(0, 1.465f, 0).Matte();
}

void Porthole(Builder& m) {
    m.Cylinder(0.24f, 0.14f, kBrass).Thin().NoShadow();
    m.Disc(0.15f, kGlass).At(0, 0.085f, 0).Glow(0.6f);
}

void Body(Builder& m) {
    m.Extrude({{-1.75f, 0}, {1.75f, 0}, {1.05f, 1.1f}, {-1.05f, 1.1f}}, 3.3f, kArmour).At(0, 1.15f, -0.85f);
    m.Box({3.55f, 0.18f, 3.45f}, kRed).At(0, 1.2f, -0.85f);
    m.Box({1.9f, 0.7f, 3.1f}, kIron).At(0, 0.8f, -0.8f);
    m.Part(part::kMainGun, At(0, 2.25f, -0.45f), [&] { MainGun(m); });
    TailLights(m, {0.9f, 1.6f, -2.5f});
    m.Mirror([&] {
        Rivets(m, 7, {1.58f, 1.42f, -2.2f}, {1.58f, 1.42f, 0.5f}, kBrass);
        // The hull side leans in by 0.7 over a rise of 1.1, so its normal is about 57 degrees from
        // upright. The turn points the porthole along it, and x = 1.34 lies on the plate at that
        // height.
        for (const float z : {-1.45f, -0.3f})
            m.Group(At(1.34f, 1.82f, z).Turn(0, 0, -57), [&] { Porthole(m); });
        m.Group(At(0.68f, 2.15f, -2.05f).Turn(-12, 0, 0), [&] { Funnel(m); });
    });
}

void Prow(Builder& m) {
    m.Mirror([&] {
        DrawEye(m, {.Position = {0.56f, 0.82f, 0.6f},
                    .Radius = 0.44f,
                    .Lid = kArmour,
                    .Iris = kRed,
                    .Yaw = 24,
                    .LidLift = 12,
                    .Slant = 17,
                    .Brow = kBrass});
        Rivets(m, 4, {0.92f, 0.22f, 0.85f}, {0.35f, 0.2f, 1.72f}, kBrass);
    });
}

} // namespace

// Half gunboat and half tank, with a prow that bites and a main gun of its own.
CarDesign Ironclad() {
    constexpr float kRoadWheel = 0.4f;
    std::vector<Axle> roadWheels;
    for (const float z : {0.9f, -0.03f, -0.97f, -1.9f})
        roadWheels.push_back({.X = kTrackX + 0.32f, .Z = z, .Radius = kRoadWheel, .Width = 0.3f, .Lift = 0.16f});
    return {
        .Body = Body,
        .Chassis = Tracks,
        // Round the cleats, which stand 0.06 proud of the belt.
        .Treads = {{.Middle = {kTrackX, kTrackRadius, kTrackMiddle},
                    .Radius = kTrackRadius + 0.08f,
                    .HalfRun = kTrackHalfRun,
                    .Width = kTrackWidth + 0.1f},
                   {.Middle = {-kTrackX, kTrackRadius, kTrackMiddle},
                    .Radius = kTrackRadius + 0.08f,
                    .HalfRun = kTrackHalfRun,
                    .Width = kTrackWidth + 0.1f}},
        .Jaws =
            {.Hinge = {0, 1.05f, 0.95f},
             .Length = 2.1f,
             .HalfWidth = 1.15f,
             .TipHalfWidth = 0.8f,
             .Straight = 0.4f,
             .NoseSquareness = 1.6f,
             .Squareness = 2.1f,
             .Underbite = 1.15f,
             .Upper = {.Skin = kArmour, .Lip = kBrass, .Height = 0.95f, .TipHeight = 0.5f, .Gape = 29, .Trim = Prow},
             .Lower = {.Skin = kRed},
             .Teeth = {.Count = 9, .Length = 0.46f},
             .Mouth = {.Teeth = Color::Hex(0xFFE08A)},
             .Bolted = false},
        .Wheels = {.Hub = kBrass, .Tyre = kArmour, .Tread = Tread::Slick},
        .Axles = roadWheels,
        .Steers = false,
        .Fittings = {.Turret = {0, 3.1f, -0.6f},
                     .Ram = {1.75f, 1.3f, 0},
                     .Exhaust = {0.6f, 0.85f, -2.45f},
                     .Gadgets = {{{1.2f, 2.05f, -0.9f}, {1.2f, 2.05f, 0.35f}}}},
        .Tail = -2.55f,
    };
}

} // namespace gm::models::cars
