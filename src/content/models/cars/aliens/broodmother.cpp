/*
 * Builds a boss and the small minion that goes with her, both as CarDesign values. The hulls and
 * jaw trims are plain functions that draw into the Builder they are given, and the designs hold
 * them for a later call. Only the boss takes the spiked wheels; the minion shares the common alien
 * ones. Nothing here links the two designs to each other, so either can be changed alone.
 */
#include "content/models/cars/aliens/alien_parts.h"

namespace gm::models::cars {

namespace {

// Other designs use the names kHide and Body too, with other contents. The unnamed namespace is
// what keeps them from clashing at link time.
constexpr Color kHide = Color::Hex(0x7A2EDB);
constexpr Color kGrubSkin = Color::Hex(0xFF7ACB);

// An egg is a pod 1.2 times as tall as it is wide. The lower density pays for drawing six of them.
void Egg(Builder& m, Vec3 position, float radius) {
    Pod(m, {radius, radius * 1.2f, radius}).At(position).Density(0.8f);
}

void Body(Builder& m) {
    m.Loft({{-2.4f, 1, 1, 2.4f}, {-1.6f, 1.6f, 0.7f, 3}, {0.8f, 1.65f, 0.7f, 2.9f}}, kHide, 2.6f);
    // Each plate is smaller, lower and further back than the one before. From i = 0 to i = 2 the
    // width goes from 1.75 to 1.55, the height from 2.1 to 2 and z from -0.2 to -1.9. The middle
    // one is dark, to set the two pink ones apart.
    for (const float i : {0, 1, 2}) {
        m.Dome({1.75f - i * 0.1f, 1.4f, 1}, i == 1 ? Color::Hex(0x4A1A99) : kAlienPink)
            .At(0, 2.1f - i * 0.05f, -0.2f - i * 0.85f)
            .Turn(-20, 0, 0)
            .Density(0.8f);
    }
    // The mirror is inside the part, so the whole clutch sways as one. With the part inside the
    // mirror, each side would be a part of its own.
    m.Part(part::kSway, At(0, 2.6f, -1.9f), [&] {
        Egg(m, {0, 1.1f, 0}, 0.8f);
        Egg(m, {0, 0.3f, -1}, 0.7f);
        m.Mirror([&] {
            Egg(m, {0.95f, 0.6f, -0.4f}, 0.65f);
            Egg(m, {1.25f, 0.5f, 0.7f}, 0.45f);
        });
    });
}

void FaceAndCrown(Builder& m) {
    AlienEye(m, {0, 1.4f, 1.35f}, 0.62f, kHide);
    m.Mirror([&] { AlienEye(m, {0.98f, 1.12f, 1.25f}, 0.44f, kHide, m.fine()); });
    // Five spikes stand on an arc one unit from the group's origin, at -49, -24.5, 0, 24.5 and 49
    // degrees. The length falls off to the sides: 1.75 in the middle, then 1.5, then 1.25.
    for (const float side : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
        m.Group(At(0, 0.4f, 0.45f).Turn(0, 0, side * 49),
                [&] { m.Spike(0.35f, 1.75f - std::abs(side) * 0.5f, kYellow).At(0, 1, 0); });
    }
}

void Tusks(Builder& m) {
    // The tusk swings out to x = 2.4, clear of the jaw's half width of 1.7, before it curves in
    // ahead of the mouth. The last radius of 0 closes it to a point.
    m.Mirror([&] {
        m.Tube({{1.6f, -0.2f, 0.6f}, {2.4f, 0, 1.7f}, {2.1f, 0.2f, 2.9f}, {1.3f, 0.4f, 3.5f}}, {0.4f, 0.36f, 0.22f, 0},
               kCream);
    });
}

void GrubBody(Builder& m) {
    m.Sphere({0.85f, 0.8f, 0.6f}, kGrubSkin).At(0, 1.1f, -0.2f);
    m.Part(part::kSway, At(0, 1.1f, -0.6f), [&] {
        Pod(m, 0.95f).At(0, 0.35f, -0.6f);
        // The fuse starts inside the bulb, about 0.86 from its middle against a radius of 0.95,
        // and ends just short of the star.
        m.Tube({{0, 1.2f, -0.7f}, {0, 1.65f, -0.9f}, {0, 1.8f, -1.3f}}, 0.09f, kNightViolet).Thin();
        m.Extrude(StarOutline(5, 0.36f, 0.17f), 0.12f, Color::Hex(0xFFE93A), 0)
            .At(0, 1.85f, -1.4f)
            .Turn(-35, 0, 0)
            .Glow()
            .Thin()
            .NoShadow();
    });
}

void GrubFace(Builder& m) {
    AlienEye(m, {0, 0.85f, 0.55f}, 0.55f, kGrubSkin, false);
}

} // namespace

// The boss that lays minions: crowned, tusked and heavy with eggs.
CarDesign Broodmother() {
    return {
        .Scale = 0.8f,
        .Body = Body,
        .Jaws = AlienJaws(
            {.Hinge = {0, 1.65f, 0.8f},
             .Length = 2.5f,
             .HalfWidth = 1.7f,
             .TipHalfWidth = 1.45f,
             .Straight = 0.4f,
             .Squareness = 2.5f,
             .Upper =
                 {.Skin = kHide, .Lip = kAlienPink, .Height = 1.5f, .TipHeight = 1, .Gape = 35, .Trim = FaceAndCrown},
             .Lower = {.Skin = kNightViolet,
                       .Lip = kAlienPink,
                       .Height = 0.85f,
                       .TipHeight = 0.65f,
                       .Gape = 14,
                       .Trim = Tusks},
             .Teeth = {.Count = 9, .Length = 0.7f, .Fang = 2}}),
        .Wheels = kBossWheels,
        .Axles = {{2, 0, 0.85f, 0.8f}, {1.9f, -1.9f, 1, 0.85f}},
        .Fittings = {.Turret = {0, 3.5f, -0.5f}, .Ram = {1.7f, 2, -0.8f}, .Exhaust = {0.6f, 1.4f, -2.4f}},
    };
}

// Her minion: a larva whose rear end is a lit bomb.
CarDesign Grub() {
    // The turret's mount is on top of the body's sphere, 1.1 + 0.8 = 1.9, and not on the bulb,
    // which sways.
    return {
        .Scale = 0.42f,
        .Body = GrubBody,
        .Jaws =
            AlienJaws({.Hinge = {0, 0.95f, 0.35f},
                       .Length = 1.15f,
                       .HalfWidth = 0.8f,
                       .TipHalfWidth = 0.78f,
                       .Straight = 0.25f,
                       .NoseSquareness = 2.1f,
                       .Squareness = 2.2f,
                       .Upper = {.Skin = kGrubSkin, .Height = 0.75f, .TipHeight = 0.55f, .Gape = 36, .Trim = GrubFace},
                       .Lower = {.Skin = kAlien, .Gape = 12},
                       .Teeth = {.Count = 6, .Length = 0.44f}}),
        .Wheels = kAlienWheels,
        .Axles = {{1.05f, 0.05f, 0.42f, 0.4f}, {1, -1.15f, 0.48f, 0.42f}},
        .Fittings = {.Turret = {0, 1.9f, -0.2f}, .Ram = {0.9f, 1, -0.4f}, .Exhaust = {0.3f, 0.9f, -1.9f}},
        .Tail = -2,
    };
}

} // namespace gm::models::cars
