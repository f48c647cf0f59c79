/*
 * Builds three small car designs, each from a hull, a pair of jaws and a table of wheels and
 * mounting points. The public functions only fill in a CarDesign: the drawing functions are handed
 * over uncalled, as Body for the hull and as Trim for what belongs to the upper or lower jaw.
 * Whoever calls them supplies the Builder, which is the state they share. The jaws go through
 * AlienJaws, so a mouth colour set here would be overwritten.
 */
#include "content/models/cars/aliens/alien_parts.h"

namespace gm::models::cars {

namespace {

// The first family: small, quick, and nearly all mouth.

constexpr Color kSnapperSkin = Color::Hex(0xB93BEB);
constexpr Color kChomperSkin = Color::Hex(0x4B3FD9);

void NipperBody(Builder& m) {
    m.Sphere({1.1f, 0.95f, 1.25f}, kAlien).At(0, 1.25f, -0.6f);
    // The fan's origin is 0.05 below the centre of the body's sphere, so the crest follows the
    // round of the back. Move both together.
    m.Group(At(0, 1.2f, -0.6f), [&] { SpikeFan(m, 4, {-12, 0, 0}, {-84, 0, 0}, 0.9f, {0.27f, 1}, kAlienPink); });
    m.Mirror([&] {
        Pod(m, 0.24f).At(0.85f, 1.72f, -0.5f).Thin();
        Pod(m, 0.17f).At(0.68f, 1.85f, -1).Thin().FineOnly();
    });
}

void NipperFace(Builder& m) {
    // Scales the density already in force instead of setting a fixed one, and comes before the eye
    // because it governs the shapes drawn after it.
    m.density() *= 1.15f;
    AlienEye(m, {0, 1.05f, 0.72f}, 0.64f, kAlien);
}

void SnapperTail(Builder& m) {
    m.Tube({{0, 0, 0.2f}, {0, 0.1f, -0.6f}, {0, 0.55f, -1.1f}}, {0.42f, 0.26f, 0.1f}, kSnapperSkin);
    // The fin sits 0.05 below and 0.05 ahead of the tube's last point, {0, 0.55, -1.1}, so the two
    // overlap and leave no gap.
    m.Extrude({{0, -0.1f}, {0.75f, 0.75f}, {0, 0.5f}, {-0.75f, 0.75f}}, 0.16f, kAcid, 0.04f)
        .At(0, 0.5f, -1.05f)
        .Turn(-55, 0, 0)
        .Glow(0.4f);
}

void SnapperBody(Builder& m) {
    m.Loft({{-1.7f, 0.4f, 0.75f, 1.4f}, {-1, 0.85f, 0.5f, 1.65f}, {0.2f, 0.85f, 0.5f, 1.6f}}, kSnapperSkin, 2.4f);
    const Outline sail{{0, 0},          {-0.1f, 1.3f},   {-0.5f, 0.75f}, {-0.85f, 1.35f},
                       {-1.05f, 0.65f}, {-1.55f, 0.95f}, {-1.6f, -0.2f}};
    m.Profile(sail, 0.2f, Paint::Gradient(Color::Hex(0x5ED82A), kAcid, 0, 1), 0.04f).At(0, 1.5f, -0.25f).Glow(0.4f);
    // The tail is drawn about the part's own origin. Its first point is 0.2 ahead of that, at z =
    // -1.4 on the car, which keeps the root inside the hull while the tail sways.
    m.Part(part::kSway, At(0, 1.05f, -1.6f), [&] { SnapperTail(m); });
}

void SnapperFace(Builder& m) {
    // Only a fine model gets the brow; the eye itself is drawn either way.
    m.Mirror([&] { AlienEye(m, {0.44f, 0.78f, 0.6f}, 0.42f, kSnapperSkin, m.fine()); });
    m.Row(2, {0, 0.42f, 1.45f}, {0, 0.32f, 2},
          [&](Vec3 at) { m.Spike(0.17f, 0.48f, kAcid).At(at).Turn(-15, 0, 0).Glow(0.4f).Thin(); });
}

void ChomperBody(Builder& m) {
    m.Group(At(0, 1.5f, -0.55f), [&] {
        // One constant serves the sphere and its spots, because Spot needs the same radii to lay
        // them on the surface.
        constexpr Vec3 kBelly{1.25f, 1.15f, 1.15f};
        m.Sphere(kBelly, kChomperSkin);
        m.Mirror([&] { Spot(m, kBelly, 50, 135, 0.26f, kAcid).Glow(0.6f); });
    });
    // The belly's back is at z = -0.55 - 1.15 = -1.7, so the tail is hinged 0.15 inside it and its
    // root stays covered as it sways.
    m.Part(part::kSway, At(0, 1.6f, -1.55f), [&] {
        m.Profile({{0.1f, 0}, {-0.9f, 1}, {-0.65f, 0.3f}, {-1.15f, 0}, {-0.65f, -0.25f}, {-0.85f, -0.8f}}, 0.2f,
                  kAlienPink, 0.04f);
    });
    m.Mirror([&] {
        // The two turns are kept apart on purpose of order: rotations do not commute, so folding
        // the roll of 20 into the first call could tilt the fin another way.
        m.Extrude({{0, 0.3f}, {1, 0.3f}, {0.6f, -0.05f}, {0.95f, -0.5f}, {0.45f, -0.35f}, {0.4f, -0.85f}, {0, -0.3f}},
                  0.14f, kAlienPink, 0.03f)
            .AlongZ()
            .At(1, 1.9f, -0.55f)
            .Turn(-40, 10, 0)
            .Turn(0, 0, 20);
    });
}

void ChomperFace(Builder& m) {
    m.Mirror([&] { AlienEye(m, {0.66f, 1.02f, 0.8f}, 0.4f, kChomperSkin, m.fine()); });
    m.Part(part::kSway, At(0, 1.2f, 0.4f), [&] {
        m.Tube({{0, 0, 0}, {0, 0.8f, 0.6f}, {0, 0.7f, 1.5f}, {0, 0.1f, 1.95f}}, {0.15f, 0.08f}, kAlienPink)
            .Density(0.7f);
        // The stalk ends at {0, 0.1, 1.95}, about 0.21 from the middle of this pod. That is less
        // than its radius of 0.33, so the tip is hidden inside.
        Pod(m, 0.33f).At(0, -0.1f, 2.02f).Glow();
    });
}

// The tusks start at y = 0 although the jaw's hinge is at 1.2: a trim's heights are not the
// hull's, so a shape cannot be moved between the two with its numbers unchanged.
void ChomperTusks(Builder& m) {
    m.Mirror(
        [&] { m.Spike(0.23f, 1.15f, kAlienMouth.Teeth).At(0.85f, 0, 1.55f).Turn(8, 0, -10).Glow(0.45f).Ink(0.8f); });
}

} // namespace

// One big eye and a pink crest.
CarDesign Nipper() {
    // The turret's mount rests on top of the body's sphere: 1.25 + 0.95 = 2.2, at the same z of
    // -0.6. A change to the sphere has to be carried over here by hand.
    return {
        .Scale = 0.62f,
        .Body = NipperBody,
        .Jaws =
            AlienJaws({.Hinge = {0, 1.05f, 0.35f},
                       .Length = 1.55f,
                       .HalfWidth = 1.02f,
                       .TipHalfWidth = 0.92f,
                       .Straight = 0.3f,
                       .NoseSquareness = 2.1f,
                       .Squareness = 2.3f,
                       .Upper = {.Skin = kAlien, .Height = 0.9f, .TipHeight = 0.65f, .Gape = 38, .Trim = NipperFace},
                       .Lower = {.Skin = kDeepViolet, .Gape = 12},
                       .Teeth = {.Count = 8, .Length = 0.52f}}),
        .Wheels = kAlienWheels,
        .Axles = {{1.25f, 0.15f, 0.5f, 0.45f}, {1.15f, -1.1f, 0.62f, 0.5f}},
        .Fittings = {.Turret = {0, 2.2f, -0.6f}, .Ram = {1.1f, 1.2f, -0.4f}, .Exhaust = {0.4f, 0.9f, -1.7f}},
    };
}

// Long and low, with a needle of a snout and a sail on its back.
CarDesign Snapper() {
    return {
        .Scale = 0.6f,
        .Body = SnapperBody,
        .Jaws = AlienJaws(
            {.Hinge = {0, 0.95f, 0.2f},
             .Length = 2.6f,
             .HalfWidth = 0.9f,
             .TipHalfWidth = 0.45f,
             .Straight = 0.75f,
             .NoseSquareness = 2,
             .Squareness = 2.4f,
             .Upper = {.Skin = kSnapperSkin, .Height = 0.72f, .TipHeight = 0.32f, .Gape = 28, .Trim = SnapperFace},
             .Lower = {.Skin = kDeepViolet, .Height = 0.42f, .TipHeight = 0.26f, .Gape = 7},
             .Teeth = {.Count = 11, .Length = 0.5f, .Plumpness = 0.33f}}),
        .Wheels = kAlienWheels,
        .Axles = {{1.15f, 0, 0.45f, 0.4f}, {1.1f, -1.2f, 0.62f, 0.5f}},
        .Fittings = {.Turret = {0, 1.7f, -0.3f}, .Ram = {0.9f, 1.1f, -0.5f}, .Exhaust = {0.4f, 0.8f, -1.6f}},
    };
}

// A deep-sea horror with an underbite and a glowing lure.
CarDesign Chomper() {
    // The belly is highest at z = -0.55, where it reaches 2.65. At the turret's z of -0.8 it has
    // dropped to about 2.62, so a mount at 2.6 just touches the skin.
    return {
        .Scale = 0.64f,
        .Body = ChomperBody,
        .Jaws = AlienJaws({.Hinge = {0, 1.2f, 0.3f},
                           .Length = 1.6f,
                           .HalfWidth = 1.25f,
                           .TipHalfWidth = 1.2f,
                           .Straight = 0.3f,
                           .NoseSquareness = 2.3f,
                           .Squareness = 2.3f,
                           .Underbite = 1.25f,
                           .Upper = {.Skin = kChomperSkin,
                                     .Lip = kAlienPink,
                                     .Height = 1.3f,
                                     .TipHeight = 1,
                                     .Gape = 34,
                                     .Trim = ChomperFace},
                           .Lower = {.Skin = kNightViolet,
                                     .Lip = kAlienPink,
                                     .Height = 0.7f,
                                     .TipHeight = 0.6f,
                                     .Gape = 12,
                                     .Trim = ChomperTusks},
                           .Teeth = {.Count = 9, .Length = 0.58f, .Plumpness = 0.34f}}),
        .Wheels = kAlienWheels,
        .Axles = {{1.5f, 0.05f, 0.52f, 0.45f}, {1.25f, -1.15f, 0.58f, 0.5f}},
        .Fittings = {.Turret = {0, 2.6f, -0.8f}, .Ram = {1.3f, 1.3f, -0.5f}, .Exhaust = {0.4f, 0.9f, -1.5f}},
    };
}

} // namespace gm::models::cars
