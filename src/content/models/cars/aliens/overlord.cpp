/*
 * Builds one boss in nested layers: the hull carries a tilted saucer, and the saucer carries a
 * brain that sways. A layer is drawn about its own origin and placed by the one that calls it, so
 * moving the saucer takes the brain, lights and crown along. The mounting points in the design do
 * not follow and have to be changed by hand.
 */
#include "content/models/cars/aliens/alien_parts.h"

namespace gm::models::cars {

namespace {

constexpr Color kHide = Color::Hex(0x4A35C9);
constexpr Color kBrain = Color::Hex(0xFF8FD0);

void Brain(Builder& m) {
    // This replaces the whole finish, so fields not named here go back to their defaults. Setting
    // one field, as in finish().Glow, would keep the rest.
    m.finish() = {.Ink = 0.7f, .Glow = 0.35f, .Gloss = 1};
    m.density() *= 0.65f;
    m.Mirror([&] {
        // The middle is at x = 0.48 and the radius is 0.6, so the lobe crosses the middle line by
        // 0.12. The two halves meet in a crease and leave no slit.
        m.Sphere({0.6f, 0.6f, 0.65f}, kBrain).At(0.48f, 0.55f, 0.6f);
        m.Sphere({0.62f, 0.7f, 0.7f}, kBrain).At(0.48f, 0.95f, -0.05f);
        m.Sphere({0.6f, 0.6f, 0.65f}, kBrain).At(0.48f, 0.55f, -0.7f);
        m.Sphere({0.55f, 0.55f, 0.75f}, kBrain).At(0.95f, 0.4f, -0.05f);
    });
}

void Saucer(Builder& m) {
    // The colours part at 0.16, which is the height of the rim's upper edge in this outline, so
    // the change falls on a corner. Move the two together.
    m.Lathe({{0, -0.5f}, {1.4f, -0.5f}, {2.25f, 0}, {2.25f, 0.16f}, {1.55f, 0.5f}, {0, 0.5f}},
            Paint::Split(kDeepViolet, kAlien, 0.16f));
    m.Cylinder(1.6f, 0.3f, kYellow).At(0, 0.6f, 0);
    m.Around(8, [&] {
        m.Dome({0.19f, 0.19f, 0.19f}, kAcid).At(0, 0.27f, 1.95f).Turn(25, 0, 0).Glow().Thin().NoShadow().Density(0.7f);
        // The point {0.56, 1.35} lies about 22.5 degrees round from the light, half of the 45
        // between lights, so crown spikes and lights alternate. It is 1.46 from the middle, within
        // the yellow band's 1.6.
        m.Spike(0.24f, 0.95f, kYellow).At(0.56f, 0.7f, 1.35f).Turn(14, 22, 0);
    });
    m.Part(part::kSway, At(0, 0.7f, 0), [&] { Brain(m); });
}

void Tentacle(Builder& m) {
    m.Tube({{0, 0, 0}, {0.9f, 0.1f, 0.1f}, {1.4f, 0.9f, 0.3f}, {1.15f, 1.8f, 0.6f}}, {0.4f, 0.3f, 0.2f, 0.12f},
           kAlienPink)
        .Density(0.8f);
    // The pod's middle is about 0.17 from the tentacle's end, less than its radius, so it caps the
    // open tip.
    Pod(m, 0.32f).At(1.1f, 1.95f, 0.65f).Glow();
}

void Body(Builder& m) {
    m.Loft({{-2.7f, 0.9f, 1.1f, 2.3f}, {-1.9f, 1.55f, 0.7f, 2.8f}, {0.9f, 1.6f, 0.7f, 2.8f}}, kHide, 2.8f);
    m.Group(At(0, 3.1f, -1.35f).Turn(-6, 0, 0), [&] { Saucer(m); });
    m.Mirror([&] {
        m.Part(part::kSway, At(1.4f, 2.15f, 0.2f), [&] { Tentacle(m); });
        // The same tentacle again, turned 45 degrees. With the mirror, two calls make four, and
        // each is a part that sways by itself.
        m.Part(part::kSway, At(1, 2, -2.2f).Turn(0, 45, 0), [&] { Tentacle(m); });
    });
}

void Face(Builder& m) {
    m.Mirror([&] {
        AlienEye(m, {0.68f, 1.22f, 1.2f}, 0.6f, kHide);
        m.Spike(0.28f, 0.9f, kYellow).At(1.35f, 0.6f, 0.9f).Turn(15, 0, -55);
    });
}

} // namespace

// The last boss: a crowned brain that rides in a saucer and reaches out with four tentacles.
CarDesign Overlord() {
    // The turret's height is about that of the brain's highest lobes: 3.1 for the saucer, 0.7 for
    // the brain, then 0.95 + 0.7, which is 5.45 before the tilt.
    return {
        .Scale = 0.82f,
        .Body = Body,
        .Jaws = AlienJaws(
            {.Hinge = {0, 1.55f, 1.1f},
             .Length = 2.2f,
             .HalfWidth = 1.6f,
             .TipHalfWidth = 1.5f,
             .Straight = 0.4f,
             .Squareness = 2.8f,
             .Upper = {.Skin = kHide, .Lip = kYellow, .Height = 1.25f, .TipHeight = 0.9f, .Gape = 33, .Trim = Face},
             .Lower = {.Skin = kAlien, .Lip = kYellow, .Height = 0.8f, .TipHeight = 0.62f, .Gape = 15},
             .Teeth = {.Count = 11, .Length = 0.7f, .Plumpness = 0.34f, .Fang = 3}}),
        .Wheels = kBossWheels,
        .Axles = {{1.95f, 0.2f, 0.85f, 0.8f}, {1.95f, -1.85f, 0.95f, 0.85f}},
        .Fittings = {.Turret = {0, 5.4f, -1.55f}, .Ram = {1.7f, 1.9f, -0.8f}, .Exhaust = {0.5f, 1.5f, -2.7f}},
    };
}

} // namespace gm::models::cars
