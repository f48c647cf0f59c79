/*
 * Builds three broad, shelled car designs that share one underside, Belly, and differ in shell,
 * weapon and trim. A hull function lays the belly first, then the shell and spikes, and puts what
 * moves into swaying parts. The jaws' own ornaments are separate functions, given to the upper or
 * lower jaw as Trim. Settings changed on the Builder, such as its finish and density, act on what
 * is drawn next, so the order of statements in a function matters.
 */
#include "content/models/cars/aliens/alien_parts.h"

namespace gm::models::cars {

namespace {

// The third family: wide, armoured and slow.

constexpr Color kPincherShell = Color::Hex(0x5B3BE0);
constexpr Color kClamperShell = Color::Hex(0x7A2BD6);
constexpr Color kCrusherShell = Color::Hex(0x3F52D6);

void Belly(Builder& m) {
    // The edge value falls to 0 on a coarse model, which spares the shapes that rounding would
    // cost on a part mostly hidden by shell and wheels.
    m.Box({2.4f, 0.7f, 2.4f}, kNightViolet, m.fine() ? 0.15f : 0).At(0, 0.85f, -0.5f);
}

void Claw(Builder& m) {
    m.density() *= 0.8f;
    m.Tube({{0, 0, 0}, {0.7f, 0.15f, 0}, {0.85f, 0.9f, 0.5f}}, 0.22f, kPincherShell).Density(0.8f);
    // The arm's end is about 0.14 from this group's origin, and the palm's middle 0.3 x 0.9 = 0.27
    // from it. They are thus at most 0.41 apart, inside the palm's smallest scaled radius of 0.47,
    // so the wrist shows no gap.
    m.Group(At(0.85f, 0.8f, 0.4f).Turn(-38, 10, -25).Scale(0.9f), [&] {
        m.Sphere({0.52f, 0.62f, 0.65f}, kAlienPink).At(0, 0, 0.3f);
        // The upper finger reaches z = 1.8 and the lower one 1.55, and both bend back towards the
        // middle, so the claw looks hooked and half open. The last radius of 0 sharpens each tip.
        m.Tube({{0, 0.25f, 0.4f}, {0, 0.65f, 1.1f}, {0, 0.3f, 1.8f}}, {0.42f, 0.32f, 0}, kAlienPink);
        m.Tube({{0, -0.3f, 0.4f}, {0, -0.6f, 1}, {0, -0.35f, 1.55f}}, {0.3f, 0.24f, 0}, kAlienPink);
    });
}

void PincherBody(Builder& m) {
    Belly(m);
    m.Dome({1.7f, 1.45f, 1.5f}, kPincherShell).At(0, 1.1f, -0.6f);
    // The part is inside the mirror, so each claw is a part of its own and can sway about its own
    // shoulder.
    m.Mirror([&] { m.Part(part::kSway, At(1.3f, 1.4f, -0.1f), [&] { Claw(m); }); });
    // Set only now, after the shell and claws, so that the glow goes to the spikes below and not
    // to them.
    m.finish().Glow = 0.4f;
    // The dome is 1.7 wide and 1.45 high, a ratio of about 1.17. The fan is round, so it is
    // stretched by 1.15 across to keep its spikes along the shell.
    m.Group(At(0, 1.1f, -0.75f).Scale(1.15f, 1, 1),
            [&] { SpikeFan(m, 7, {-9, 0, -62}, {-9, 0, 62}, 1.3f, {0.25f, 0.85f}, kAcid); });
}

void PincherFace(Builder& m) {
    m.Mirror([&] { AlienEye(m, {0.5f, 0.92f, 0.65f}, 0.44f, kPincherShell, m.fine()); });
}

void ClamperBody(Builder& m) {
    Belly(m);
    // Plates shrink as they go back: at i = 2 the dome is 1.23 wide and 1.27 high, at z = -1.64.
    for (const float i : {0, 1, 2}) {
        const Color plate = i == 1 ? kAlienPink : kClamperShell;
        m.Dome({1.55f - 0.16f * i, 1.55f - 0.14f * i, 0.95f}, plate)
            .At(0, 1.1f, -0.2f - 0.72f * i)
            .Turn(-12, 0, 0)
            .Density(0.85f);
        // The spike steps back by the same 0.72 as its plate, so it stays 0.4 behind the plate's
        // middle. Change both steps together.
        m.Spike(0.26f, 0.75f, kAcid).At(0, 2.5f - 0.16f * i, -0.6f - 0.72f * i).Turn(-25, 0, 0).Glow(0.4f);
    }
}

// The blade is drawn flat, root at 0 and tip at 2.9, and AlongZ then points it forward. The zigzag
// from {0.15, 2.2} to {0.4, 0.85} cuts the teeth into its inner edge. The gradient is done by 1.8,
// well before the tip.
void Mandible(Builder& m) {
    const Outline blade{{-0.2f, 0},    {0.45f, -0.1f}, {1.1f, 0.9f},  {1, 1.9f},      {0.3f, 2.7f}, {-0.6f, 2.9f},
                        {0.15f, 2.2f}, {-0.2f, 1.85f}, {0.42f, 1.6f}, {0.05f, 1.15f}, {0.4f, 0.85f}};
    m.Extrude(blade, 0.3f, Paint::Gradient(Color::Hex(0x5ED82A), kAcid, 0, 1.8f), m.fine() ? 0.08f : 0)
        .AlongZ()
        .Glow(0.25f);
}

// These hang on the lower jaw as its Trim, and each is a swaying part, so the pair can move apart
// from the jaw and from one another.
void Mandibles(Builder& m) {
    m.Mirror([&] { m.Part(part::kSway, At(1.05f, -0.12f, 0.15f).Turn(-12, 4, 0), [&] { Mandible(m); }); });
}

void ClamperFace(Builder& m) {
    m.Mirror([&] {
        AlienEye(m, {0.48f, 0.88f, 0.72f}, 0.44f, kClamperShell, m.fine());
        m.Tube({{0.3f, 1, 0.3f}, {0.6f, 2, 0.7f}, {1.2f, 2.3f, 1.5f}}, {0.16f, 0.12f, 0}, kAlienPink).Density(0.7f);
    });
}

void Mace(Builder& m) {
    m.Tube({{0, 0, 0.2f}, {0, 0.4f, -0.8f}, {0, 1.5f, -1.05f}}, {0.42f, 0.22f}, kCrusherShell).Density(0.8f);
    // The ball's middle is 0.45 above the end of the tail and its radius is 0.68, so the tail ends
    // inside it.
    m.Group(At(0, 1.95f, -1), [&] {
        m.Sphere(0.68f, kAlienPink).Density(0.85f);
        // Two spikes to a side, made by repeating the fan around the upright axis, and three from
        // front to back make 2 x 2 + 3 = 7.
        m.Around(2, [&] { SpikeFan(m, 2, {0, 0, 45}, {0, 0, 105}, 0.55f, {0.2f, 0.6f}, kCream); });
        SpikeFan(m, 3, {-75, 0, 0}, {75, 0, 0}, 0.55f, {0.2f, 0.6f}, kCream);
    });
}

void CrusherBody(Builder& m) {
    constexpr Vec3 kShell{1.75f, 1.6f, 1.6f};
    Belly(m);
    m.Group(At(0, 1.25f, -0.65f), [&] {
        m.Dome(kShell, kCrusherShell).Sides(8).Faceted();
        // The rim has the same eight sides as the shell, so their corners line up. It stands out
        // about 0.1 all round: 1.85 against 1.75 across, and 1.85 x 0.92 = 1.7 against 1.6
        // lengthwise.
        m.Cylinder(1.85f, 0.26f, kAlienPink).Sides(8).Faceted().Scale(1, 1, 0.92f).NoShadow();
        m.finish().Glow = 0.4f;
        // Three bearings with two spikes each, mirrored, make twelve. None stands within 65
        // degrees of straight ahead, which leaves room for the jaws and horn.
        m.Mirror([&] {
            for (const float bearing : {65, 115, 160})
                m.Group(Turn(0, bearing, 0),
                        [&] { SpikeFan(m, 2, {28, 0, 0}, {62, 0, 0}, 1.4f, {0.3f, 0.65f}, kAcid); });
        });
    });
    // The shell ends at z = -0.65 - 1.6 = -2.25, so the tail's joint at -2 is covered. It is
    // outside the group above, so its position is the car's own.
    m.Part(part::kSway, At(0, 1.4f, -2), [&] { Mace(m); });
}

void CrusherFace(Builder& m) {
    m.Mirror([&] { AlienEye(m, {0.72f, 1, 0.6f}, 0.4f, kCrusherShell, m.fine()); });
    // A single horn on the middle line, and so outside the mirror, which would draw it twice in
    // the same place.
    m.Tube({{0, 0.6f, 1.25f}, {0, 1.1f, 1.75f}, {0, 1.9f, 1.95f}}, {0.42f, 0.3f, 0}, kCream);
}

} // namespace

// A crab.
CarDesign Pincher() {
    return {
        .Scale = 0.62f,
        .Body = PincherBody,
        .Jaws = AlienJaws(
            {.Hinge = {0, 1.05f, 0.65f},
             .Length = 1.4f,
             .HalfWidth = 1.15f,
             .TipHalfWidth = 1,
             .Straight = 0.4f,
             .Upper = {.Skin = kPincherShell, .Height = 0.8f, .TipHeight = 0.5f, .Gape = 35, .Trim = PincherFace},
             .Lower = {.Skin = kNightViolet},
             .Teeth = {.Count = 8, .Length = 0.48f}}),
        .Wheels = kAlienWheels,
        .Axles = {{1.55f, 0.1f, 0.55f, 0.55f}, {1.55f, -1.2f, 0.62f, 0.6f}},
        .Fittings = {.Turret = {0, 2.45f, -1.1f}, .Ram = {1.7f, 1.2f, -0.5f}, .Exhaust = {0.5f, 0.9f, -1.8f}},
        .Tail = -2,
    };
}

// A plated stag beetle.
CarDesign Clamper() {
    return {
        .Scale = 0.64f,
        .Body = ClamperBody,
        .Jaws = AlienJaws(
            {.Hinge = {0, 1.05f, 0.7f},
             .Length = 1.45f,
             .HalfWidth = 1.05f,
             .TipHalfWidth = 0.9f,
             .Straight = 0.4f,
             .Upper = {.Skin = kClamperShell, .Height = 0.8f, .TipHeight = 0.5f, .Gape = 35, .Trim = ClamperFace},
             .Lower = {.Skin = kNightViolet, .Trim = Mandibles},
             .Teeth = {.Count = 8, .Length = 0.46f}}),
        .Wheels = kAlienWheels,
        .Axles = {{1.55f, 0, 0.58f, 0.55f}, {1.5f, -1.5f, 0.72f, 0.65f}},
        .Fittings = {.Turret = {0, 2.6f, -0.4f}, .Ram = {1.6f, 1.3f, -0.7f}, .Exhaust = {0.5f, 0.9f, -2.2f}},
        .Nose = 2.5f,
    };
}

// A horned tortoise with a mace for a tail.
CarDesign Crusher() {
    // Both squareness values are 4, where the other alien designs that set them stay between 2 and
    // 2.8. The muzzle is boxy to go with the eight-sided shell.
    return {
        .Scale = 0.66f,
        .Body = CrusherBody,
        .Jaws = AlienJaws({.Hinge = {0, 1.15f, 0.85f},
                           .Length = 1.65f,
                           .HalfWidth = 1.25f,
                           .TipHalfWidth = 1.15f,
                           .Straight = 0.5f,
                           .NoseSquareness = 4,
                           .Squareness = 4,
                           .Upper = {.Skin = kCrusherShell,
                                     .Lip = kAlienPink,
                                     .Height = 0.95f,
                                     .TipHeight = 0.75f,
                                     .Gape = 30,
                                     .Trim = CrusherFace},
                           .Lower = {.Skin = kNightViolet, .Lip = kAlienPink, .Height = 0.65f, .TipHeight = 0.55f},
                           .Teeth = {.Count = 7, .Length = 0.52f, .Plumpness = 0.5f}}),
        .Wheels = kAlienWheels,
        .Axles = {{1.7f, 0.15f, 0.6f, 0.65f}, {1.7f, -1.35f, 0.66f, 0.7f}},
        .Fittings = {.Turret = {0, 2.85f, -0.65f}, .Ram = {1.8f, 1.3f, -0.6f}, .Exhaust = {0.5f, 0.9f, -1.9f}},
        .Tail = -2.2f,
    };
}

} // namespace gm::models::cars
