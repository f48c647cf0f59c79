/*
 * Models a dustcart with a spiked drum in place of rear wheels, which is why its list of axles has
 * a single entry. Roller goes into the design as the chassis, Body as the body and Face as the
 * trim of the upper jaw. Body places Rubbish and Hatch against the outline of the hopper, and
 * Roller takes the position of the drum from kRollerAxle.
 */
#include "content/models/cars/car_design.h"

namespace gm::models::cars {

namespace {

constexpr Color kHopper = Color::Hex(0x0FA58C);
constexpr Color kScoop = Color::Hex(0xF4F1E6);
constexpr Vec3 kRollerAxle{0, 1.1f, -1.65f};

// Drawn about Y.
void Drum(Builder& m) {
    m.Cylinder(0.92f, 3.2f, Color::Hex(0x93A3C6));
    // The shaft is longer than the drum and ends at 1.875, against 1.6. That carries it through
    // the side arms, which span 1.64 to 1.80 and so clear the drum by 0.04.
    m.Cylinder(0.3f, 3.75f, kRed);
    m.Around(m.fine() ? 10 : 8, [&] {
        m.Row(m.fine() ? 5 : 4, {0, -1.38f, 0.84f}, {0, 1.38f, 0.84f},
              [&](Vec3 at) { m.Spike(0.17f, 0.32f, kSteel).At(at).AlongZ().Thin().Density(0.55f); });
    });
}

void Roller(Builder& m) {
    // AlongX sits in an inner group, so the frame of the part itself stays square with the car.
    // Putting the turn on the part would change the axes that its motion works in.
    m.Part(part::kRoller, At(kRollerAxle), [&] { m.Group(Pose().AlongX(), [&] { Drum(m); }); });
    m.Mirror([&] {
        // The height of 1.1 repeats that of kRollerAxle, and the arm reaches back to -1.95, past
        // the shaft at -1.65. Moving the axle means moving the arms by hand.
        m.Box({0.16f, 0.42f, 1.6f}, kYellow).At(1.72f, 1.1f, -1.15f);
        m.Box({0.8f, 0.3f, 0.25f}, kIron).At(1.35f, 1.15f, -0.5f);
    });
}

void Rubbish(Builder& m) {
    m.Box({0.7f, 0.6f, 0.7f}, kRed).At(0.5f, 4, -1.15f).Turn(17, 23, 11);
    m.Torus(0.35f, 0.17f, kTyre).At(-0.5f, 4.02f, -1.2f).Turn(65, 50, 0).Matte();
}

// Drawn looking along +Z, to lie on the slope of the hopper.
void Hatch(Builder& m) {
    m.Box({1.9f, 0.95f, 0.14f}, Lighter(kHopper, 0.25f)).Thin().NoShadow();
    HazardBar(m, {0, -0.1f, 0.06f}, {1.6f, 0.36f, 0.12f});
}

void Body(Builder& m) {
    m.Box({2.2f, 0.7f, 1.6f}, kIron).At(0, 1.15f, 0);
    m.Profile({{0.15f, -0.15f}, {0.15f, 2}, {-1.5f, 2.25f}, {-2.6f, 1.6f}, {-3, 0.35f}, {-0.9f, 0.35f}}, 2.5f, kHopper,
              0.2f)
        .At(0, 1.65f, 0);
    Rubbish(m);
    // The rear slope runs from z -1.5, y 3.9 to z -2.6, y 3.25, about 31 degrees from level.
    // Tilting the upright hatch by 59 lays it flat there, near the middle of the slope. Reshape
    // the hopper and this pose must follow.
    m.Group(At(0, 3.56f, -2.08f).Turn(-59, 180, 0), [&] { Hatch(m); });
    TailLights(m, {0.7f, 2.4f, -2.88f});
    m.Mirror([&] {
        m.Row(3, {1.27f, 2.75f, -0.4f}, {1.27f, 2.75f, -1.9f}, [&](Vec3 at) {
            m.Box({0.14f, 1.25f, 0.22f}, Lighter(kHopper, 0.25f)).At(at).Turn(8, 0, 0).Thin().NoShadow();
        });
        m.Tube({{1.38f, 3.2f, -0.05f}, {1.42f, 2.35f, 0.3f}}, 0.19f, kYellow);
        // The rod starts at y 2.4, just inside the yellow sleeve that ends at 2.35, so the two
        // read as one ram.
        m.Tube({{1.42f, 2.4f, 0.28f}, {1.45f, 1.3f, 0.72f}}, 0.1f, kSteel);
        ExhaustPipe(m, {{0.45f, 2.9f, -2.4f}, {0.45f, 2.9f, -3.05f}}, 0.16f);
    });
}

void Face(Builder& m) {
    HazardBar(m, {0, 0.45f, 1.86f}, {2.2f, 0.46f, 0.2f});
    m.Mirror([&] {
        DrawEye(m, {.Position = {0.62f, 1.28f, 1.2f},
                    .Radius = 0.46f,
                    .Lid = kHopper,
                    .Iris = kOrange,
                    .LookDown = 18,
                    .LidLift = 14,
                    .Slant = 15});
    });
}

} // namespace

// A dustcart that rides on a spiked roller.
CarDesign Compactor() {
    return {
        .Scale = 0.56f,
        .Body = Body,
        .Chassis = Roller,
        .Jaws = {.Hinge = {0, 1.2f, 0.75f},
                 .Length = 1.9f,
                 .HalfWidth = 1.28f,
                 .TipHalfWidth = 1.33f,
                 .Straight = 0.7f,
                 .NoseSquareness = 6,
                 .Squareness = 7,
                 .Upper = {.Skin = kScoop, .Lip = kIron, .Height = 1.15f, .TipHeight = 1.1f, .Gape = 29, .Trim = Face},
                 .Lower = {.Skin = kHopper, .Height = 0.6f, .TipHeight = 0.48f, .Gape = 12},
                 .Teeth = {.Count = 9, .Length = 0.44f, .Plumpness = 0.5f, .Square = true},
                 .Mouth = {.Teeth = Color::Hex(0xDFE9FA)}},
        .Axles = {{1.5f, 0.2f, 0.62f, 0.6f}},
        .Fittings = {.Turret = {0, 3.72f, -0.45f},
                     .Ram = {1.6f, 1.5f, -0.4f},
                     .Exhaust = {0.45f, 2.9f, -3.05f},
                     .Gadgets = {{{0.7f, 3.5f, -2.2f}, {0.95f, 3.75f, -0.9f}}}},
        .Tail = -2.8f,
    };
}

} // namespace gm::models::cars
