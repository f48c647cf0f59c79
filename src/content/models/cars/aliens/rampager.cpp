/*
 * Builds one boss: a hull with two rockets on its back and a horned, ringed face on the upper jaw.
 * A rocket is drawn upright about its own axis, then laid along the car and mirrored by the hull
 * function. The exhaust mount in the design is worked out from that placement, so the two must
 * change together.
 */
#include "content/models/cars/aliens/alien_parts.h"

namespace gm::models::cars {

namespace {

constexpr Color kHide = Color::Hex(0xE02A80);

// Drawn about Y, exhaust down.
void Booster(Builder& m) {
    // The limits are the outline's own corners: the throat at -0.9 and the shoulder at 0.6. The
    // bell comes out iron, the barrel violet and the nose pink. If a corner moves, its limit has
    // to move too.
    const auto bands = [](Vec3 point) { return point.y < -0.9f ? kIron : point.y > 0.6f ? kAlienPink : kNightViolet; };
    m.Lathe({{0, -1.3f}, {0.58f, -1.45f}, {0.38f, -0.9f}, {0.55f, -0.75f}, {0.55f, 0.6f}, {0.38f, 1.05f}, {0, 1.4f}},
            Paint::ByFace(bands));
    m.Cylinder(0.58f, 0.24f, kAcid).At(0, -0.1f, 0).Glow(0.7f).Thin().NoShadow();
    // Turned right over to point down, with its foot inside the bell, whose lip is at -1.45.
    m.Spike(0.36f, 0.7f, kAcid).At(0, -1.35f, 0).Turn(180, 0, 0).Glow().Thin().NoShadow();
}

void Body(Builder& m) {
    m.Loft(
        {{-2.5f, 0.7f, 1.2f, 2.1f}, {-1.9f, 1.2f, 0.8f, 2.5f}, {-0.4f, 1.55f, 0.65f, 3.4f}, {0.7f, 1.45f, 0.7f, 2.9f}},
        kHide, 2.6f);
    // AlongZ turns the rocket's down into the car's back. The lip, 1.45 from the middle and tilted
    // by 8 degrees, ends near y = 3.15 + 0.2 = 3.35 and z = -1.6 - 1.44 = -3.04, where the Exhaust
    // fitting is.
    m.Mirror([&] { m.Group(At(1.15f, 3.15f, -1.6f).AlongZ().Turn(8, 0, 0), [&] { Booster(m); }); });
    // Set after the hull and rockets, so only the spikes along the back take this glow.
    m.finish().Glow = 0.4f;
    m.Group(At(0, 1.2f, -0.3f), [&] { SpikeFan(m, 4, {-4, 0, 0}, {-55, 0, 0}, 1.8f, {0.36f, 1.25f}, kAcid); });
}

void Face(Builder& m) {
    m.Sphere({0.85f, 0.45f, 0.45f}, kAlienPink).At(0, 0.62f, 1.95f);
    m.Torus(0.36f, 0.09f, kYellow).At(0, 0.4f, 2.45f).Turn(50, 0, 0).Thin();
    m.Mirror([&] {
        m.Dome({0.16f, 0.08f, 0.13f}, kInk).Along({0.3f, 0.6f, 1}).At(0.38f, 0.8f, 2.27f).Decal().Matte();
        AlienEye(m, {0.66f, 1.3f, 1.1f}, 0.5f, kHide);
        m.Tube({{1, 1, 0.5f}, {2.1f, 1.1f, 0.5f}, {2.7f, 1.6f, 1.3f}, {2.3f, 2, 2.6f}}, {0.52f, 0.44f, 0.28f, 0},
               kCream);
        // The ring's radius of 0.58 is larger than the horn's, which is between 0.52 and 0.44
        // here, so it shows all round. Its height of 1.03 keeps it centred on the horn.
        m.Cylinder(0.58f, 0.22f, kYellow).AlongX().At(1.45f, 1.03f, 0.5f).Thin();
    });
}

} // namespace

// The boss that charges: a bull with a pair of rockets strapped to its back.
CarDesign Rampager() {
    return {
        .Scale = 0.78f,
        .Body = Body,
        .Jaws = AlienJaws({.Hinge = {0, 1.5f, 0.8f},
                           .Length = 2.3f,
                           .HalfWidth = 1.45f,
                           .TipHalfWidth = 1.15f,
                           .Straight = 0.5f,
                           .Upper = {.Skin = kHide, .Height = 1.4f, .TipHeight = 0.95f, .Gape = 28, .Trim = Face},
                           .Lower = {.Skin = kNightViolet, .Height = 0.75f, .TipHeight = 0.55f, .Gape = 15},
                           .Teeth = {.Count = 9, .Length = 0.66f, .Fang = 2}}),
        .Wheels = kBossWheels,
        .Axles = {{1.8f, 0.3f, 0.75f, 0.7f}, {1.8f, -1.75f, 1.2f, 1}},
        .Fittings = {.Turret = {0, 3.4f, -0.3f}, .Ram = {1.6f, 1.7f, -0.4f}, .Exhaust = {1.15f, 3.35f, -3}},
    };
}

} // namespace gm::models::cars
