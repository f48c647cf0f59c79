/*
 * Builds three car designs on one common hull, Slug, each with a weapon of its own on top: a tail,
 * a cannon or a volcano. The weapons are drawn in nested groups, and the Turret fitting repeats by
 * hand the place where the weapon's mouth ends up. Moving or tilting a weapon therefore means
 * working out its fitting again. Two of the three end in the same Nozzle, and two of them have
 * EyeOnStalk for eyes.
 */
#include "content/models/cars/aliens/alien_parts.h"

namespace gm::models::cars {

namespace {

// The second family fights from afar. A turret's mount is at the mouth of each one's own weapon.

constexpr Color kSpitterSkin = Color::Hex(0xE23BB4);
constexpr Color kGusherSkin = Color::Hex(0xFF6FC4);
constexpr Color kScorcherSkin = Color::Hex(0xF0356E);

// The outline widens from 0.3 to 0.5 and then dips to 0.42 in the middle, which makes a shallow
// dish. The glowing dome starts at 0.44, just clear of the dish's floor, and its colour is the
// shot's.
void Nozzle(Builder& m, Color shot) {
    m.Lathe({{0, 0}, {0.3f, 0}, {0.5f, 0.5f}, {0, 0.42f}}, kDeepViolet).AlongZ();
    m.Dome({0.33f, 0.33f, 0.33f}, shot).AlongZ().At(0, 0, 0.44f).Glow(0.7f).Thin().NoShadow();
}

void Slug(Builder& m, Color skin) {
    m.Loft({{-1.9f, 0.6f, 0.7f, 1.3f}, {-1.4f, 1, 0.5f, 1.6f}, {0.6f, 1, 0.5f, 1.55f}}, skin, 3);
}

void SpitterBody(Builder& m) {
    Slug(m, kSpitterSkin);
    const Outline sac{{0, -1.05f},    {0.65f, -0.8f}, {0.86f, -0.52f}, {0.92f, -0.34f},
                      {0.92f, 0.34f}, {0.86f, 0.52f}, {0.65f, 0.8f},   {0, 1.05f}};
    // Gives two dark hoops, where the distance from the middle is between 0.33 and 0.53. At y =
    // 0.34 and at -0.52 the difference is 0.09, so both are violet; at 0 it is 0.43, so that is
    // acid. The outline has corners at 0.34 and 0.52 so that each hoop gets faces of its own.
    const auto bands = [](Vec3 point) { return std::abs(std::abs(point.y) - 0.43f) < 0.1f ? kDeepViolet : kAcid; };
    m.Lathe(sac, Paint::ByFace(bands)).AlongZ().At(0, 2, -0.9f).Glow(0.5f).FootShade(0.4f).Density(0.85f);
    m.Part(part::kSway, At(0, 1.2f, -1.8f), [&] {
        m.Tube({{0, 0, 0}, {0, 1, -0.8f}, {0, 2.3f, -0.4f}, {0, 2.6f, 0.7f}}, {0.4f, 0.3f, 0.25f, 0.28f}, kSpitterSkin)
            .Density(0.8f);
        // The nozzle starts 0.1 behind the tube's end, so the joint is covered. On the car it is
        // at y = 1.2 + 2.6 = 3.8 and z = -1.8 + 0.6 = -1.2, and the Turret fitting lies 0.4 ahead
        // of that, in its mouth.
        m.Group(At(0, 2.6f, 0.6f), [&] { Nozzle(m, kAcid); });
    });
}

void SpitterEyes(Builder& m) {
    m.density() *= 0.85f;
    // The middle stalk is taller and stays outside the mirror. Root and position both have x = 0,
    // so its eye looks straight ahead.
    EyeOnStalk(m, {0, 0.5f, 0.7f}, {0, 1.7f, 1}, 0.35f, kSpitterSkin);
    m.Mirror([&] { EyeOnStalk(m, {0.3f, 0.5f, 0.7f}, {0.82f, 1.3f, 1}, 0.35f, kSpitterSkin); });
}

// A snail's shell with a glowing whorl on each side, which ends in a barrel.
void GusherShell(Builder& m) {
    constexpr Vec3 kShell{0.9f, 1.25f, 1.25f};
    constexpr int kWhorlPoints = 12;
    m.Sphere(kShell, kAlien).Density(0.9f);
    m.Tube({{0, 0.7f, -0.3f}, {0, 0.95f, 1}}, {0.58f, 0.38f}, kAlien);
    // Set 0.1 back from the barrel's end, to overlap it, and tipped up a little. The scale of 1.2
    // makes the dish 0.6 wide, which covers the barrel's 0.38.
    m.Group(At(0, 0.93f, 0.9f).Turn(-10, 0, 0).Scale(1.2f), [&] { Nozzle(m, kAcid); });

    Path whorl;
    for (int i = 0; i < kWhorlPoints; ++i) {
        // The spiral turns 55 degrees a point, 605 in all, while reach grows from 0.1 to 0.892.
        // Reach must stay below 1 or the square root below has no real value: a thirteenth point
        // would give 0.964, but a fourteenth 1.036.
        const float angle = 55.f * i, reach = 0.1f + 0.072f * i;
        // The bracketed vector has length 1, since (1 - reach²) + reach² = 1. Multiplying by the
        // shell's radii puts it on the shell's surface, so the tube is half sunk in it.
        whorl.push_back(kShell * Vec3{std::sqrt(1 - reach * reach), reach * SinDeg(angle), reach * CosDeg(angle)});
    }
    // The whorl has x above 0 throughout, so it covers one side of the shell and the mirror
    // supplies the other.
    m.Mirror([&] { m.Tube(whorl, {0.1f, 0.15f}, kAcid).Glow(0.5f).Thin().NoShadow().Density(0.7f); });
}

void GusherBody(Builder& m) {
    Slug(m, kGusherSkin);
    m.Group(At(0, 2.35f, -1.05f), [&] { GusherShell(m); });
}

void GusherEyes(Builder& m) {
    m.Mirror([&] { EyeOnStalk(m, {0.35f, 0.5f, 0.8f}, {1, 1.3f, 1.2f}, 0.42f, kGusherSkin); });
}

void Wing(Builder& m) {
    m.Extrude({{0, 0.3f}, {0.9f, 0.85f}, {1.9f, 0.1f}, {1.3f, -0.05f}, {1.25f, -0.7f}, {0.7f, -0.4f}, {0, -0.8f}},
              0.12f, kOrange, 0.03f)
        .AlongZ()
        .Glow(0.3f);
    // A spar along the front edge: its points repeat the outline's first three, with the outline's
    // second number as z. The last goes 0.1 past the wing's tip, to make a small claw.
    m.Tube({{0, 0.04f, 0.3f}, {0.9f, 0.04f, 0.85f}, {2, 0.04f, 0.1f}}, {0.17f, 0.13f, 0.03f}, kDeepViolet)
        .Density(0.6f);
}

void Volcano(Builder& m) {
    m.Lathe({{0.95f, 0}, {0.55f, 0.7f}, {0.48f, 1.15f}, {0.58f, 1.3f}, {0, 1.2f}},
            Paint::Gradient(kDeepViolet, kAlien, 0, 1.3f));
    // Only the fire is in the swaying part; the cone stays still. It starts at 1.2, the floor of
    // the crater, below the lip at 1.3, so its foot is hidden.
    m.Part(part::kSway, At(0, 1.2f, 0), [&] {
        // The new finish is set inside the part, after the cone has been drawn, so the cone keeps
        // the one it had. FootShade is 0 so that the flames stay bright down to the crater.
        m.finish() = {.Ink = 0.6f, .Glow = 1, .FootShade = 0};
        const Paint fire = Paint::Gradient(Color::Hex(0xFFF04A), Color::Hex(0xFF5A1F), 0.1f, 1.1f);
        m.Lathe({{0.3f, 0}, {0.48f, 0.3f}, {0.3f, 0.7f}, {0, 1.25f}}, fire).NoShadow();
        m.Mirror([&] { m.Spike(0.2f, 0.8f, fire).At(0.25f, 0.1f, 0).Turn(0, 0, -25).NoShadow(); });
    });
}

void ScorcherBody(Builder& m) {
    Slug(m, kScorcherSkin);
    m.Group(At(0, 1.4f, -0.95f).Turn(-6, 0, 0), [&] { Volcano(m); });
    m.Mirror([&] {
        // The roll of 28 is a turn of its own, since merging it with the first could change the
        // wing's attitude. Each wing is a separate part and beats about its own root.
        m.Part(part::kSway, At(0.7f, 1.7f, -0.6f).Turn(-42, 8, 0).Turn(0, 0, 28).Scale(1.1f), [&] { Wing(m); });
    });
}

void ScorcherFace(Builder& m) {
    m.Mirror([&] {
        AlienEye(m, {0.48f, 0.85f, 0.8f}, 0.42f, kScorcherSkin, m.fine());
        m.Spike(0.22f, 0.95f, kYellow).At(0.6f, 0.75f, 0.25f).Turn(-5, 0, -28);
    });
}

} // namespace

// Three eyes on stalks, a sac of acid, and a tail to spit it with.
CarDesign Spitter() {
    // The Turret fitting follows the nozzle on the tail as it is at rest.
    return {
        .Scale = 0.6f,
        .Body = SpitterBody,
        .Jaws = AlienJaws(
            {.Hinge = {0, 1, 0.55f},
             .Length = 1.55f,
             .HalfWidth = 0.98f,
             .Straight = 0.4f,
             .Upper = {.Skin = kSpitterSkin, .Height = 0.7f, .TipHeight = 0.45f, .Gape = 35, .Trim = SpitterEyes},
             .Lower = {.Skin = kDeepViolet},
             .Teeth = {.Count = 9, .Length = 0.42f}}),
        .Wheels = kAlienWheels,
        .Axles = {{1.2f, 0.15f, 0.48f, 0.42f}, {1.15f, -1.3f, 0.48f, 0.42f}},
        .Fittings = {.Turret = {0, 3.8f, -0.8f}, .Ram = {1, 1.1f, -0.5f}, .Exhaust = {0.3f, 0.9f, -1.9f}},
    };
}

// A snail with a cannon for a shell.
CarDesign Gusher() {
    // The nozzle is at y = 2.35 + 0.93 = 3.28 and z = -1.05 + 0.9 = -0.15. Its scaled and tilted
    // length adds about 0.1 and 0.6, which brings the mouth close to the Turret fitting.
    return {
        .Scale = 0.62f,
        .Body = GusherBody,
        .Jaws = AlienJaws({.Hinge = {0, 1, 0.65f},
                           .Length = 1.5f,
                           .HalfWidth = 1.05f,
                           .TipHalfWidth = 1.1f,
                           .Straight = 0.35f,
                           .Squareness = 2.4f,
                           .Upper = {.Skin = kGusherSkin,
                                     .Lip = kSpitterSkin,
                                     .Height = 0.8f,
                                     .TipHeight = 0.6f,
                                     .Gape = 33,
                                     .Trim = GusherEyes},
                           .Lower = {.Skin = kSpitterSkin},
                           .Teeth = {.Count = 7, .Length = 0.48f, .Plumpness = 0.46f}}),
        .Wheels = kAlienWheels,
        .Axles = {{1.25f, 0.2f, 0.46f, 0.42f}, {1.2f, -1.3f, 0.58f, 0.5f}},
        .Fittings = {.Turret = {0, 3.4f, 0.3f}, .Ram = {1, 1.1f, -0.5f}, .Exhaust = {0.3f, 0.9f, -1.9f}},
    };
}

// A winged imp with a volcano on its back.
CarDesign Scorcher() {
    // The crater's lip is at about 1.4 + 1.3 = 2.7, and the tilt of 6 degrees carries it back from
    // -0.95 to about -1.09. The Turret fitting is just above that, among the flames.
    return {
        .Scale = 0.63f,
        .Body = ScorcherBody,
        .Jaws = AlienJaws(
            {.Hinge = {0, 1, 0.55f},
             .Length = 1.9f,
             .HalfWidth = 1,
             .TipHalfWidth = 0.75f,
             .Straight = 0.45f,
             .NoseSquareness = 2.1f,
             .Squareness = 2.6f,
             .Upper = {.Skin = kScorcherSkin, .Height = 0.8f, .TipHeight = 0.5f, .Gape = 32, .Trim = ScorcherFace},
             .Lower = {.Skin = kNightViolet},
             .Teeth = {.Count = 9, .Length = 0.48f, .Fang = 1}}),
        .Wheels = kAlienWheels,
        .Axles = {{1.2f, 0.15f, 0.48f, 0.42f}, {1.2f, -1.3f, 0.62f, 0.55f}},
        .Fittings = {.Turret = {0, 2.8f, -1.05f}, .Ram = {1, 1.1f, -0.5f}, .Exhaust = {0.3f, 0.9f, -1.9f}},
    };
}

} // namespace gm::models::cars
