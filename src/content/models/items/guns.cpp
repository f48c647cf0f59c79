/*
 * Builds the nine guns, the turret base that can carry one, and a basket. A gun points along +Z
 * and calls Barrel first, which sets the gloss, draws the front into a part named "barrel" and
 * places the mount "muzzle"; the housing is then added outside that part, so it stays put when the
 * barrel moves. Gun picks a build function by id through ById. TurretBase and Basket stand apart
 * from that table and offer mounts for other models.
 */
#include "content/models/items/fittings.h"

namespace gm::models::items {
namespace {

// The round bosses that a gun pitches on.
void Trunnions(Builder& m, float halfWidth, float radius, Color color) {
    m.Mirror([&] {
        m.Cylinder(radius, 0.12f, color).AlongX().At(halfWidth, 0, -0.05f);
        m.Cylinder(radius * 0.35f, 0.17f, kSteel).Sides(6).AlongX().At(halfWidth, 0, -0.05f).Thin().FineOnly();
    });
}

// The moving front of a gun; `draw` works in the gun's own space.
void Barrel(Builder& m, float muzzle, const Builder::Body& draw) {
    m.finish().Gloss = 1;
    m.Part("barrel", {}, draw);
    // The mount is a sibling of the barrel part, not a child, so moving the part leaves it in
    // place. Its distance isn't derived from the shapes: a change to a barrel's length needs a new
    // `muzzle` value too.
    m.Mount("muzzle", At(0, 0, muzzle));
}

void MachineGun(Builder& m) {
    Barrel(m, 0.94f, [&] {
        // The two barrels sit at x = +-0.13, while the single muzzle mount stays on the centre
        // line between them.
        m.Mirror([&] {
            Collar(m, {0.13f, 0, 0.5f}, 0.068f, 0.55f, kSteel);
            Pipe(m, {0.13f, 0, 0.72f}, 0.108f, 0.2f, kIron);
        });
    });
    m.Box({0.53f, 0.38f, 0.62f}, kOrange, 0.13f);
    m.Box({0.14f, 0.39f, 0.4f}, kWhite, 0.01f).Decal();
    Trunnions(m, 0.3f, 0.15f, kYellow);
}

void Shotgun(Builder& m) {
    Barrel(m, 0.86f, [&] {
        m.Lathe({{0, 0}, {0.12f, 0}, {0.11f, 0.3f}, {0.16f, 0.5f}, {0.29f, 0.66f}, {0.29f, 0.7f}, {0, 0.7f}}, kBrass)
            .AlongZ()
            .At(0, 0, 0.15f)
            .Scale(1.15f, 1, 0.9f);
        // Takes the same scale as the funnel, so the dark mouth keeps the funnel's oval shape, and
        // lies just in front of its end at 0.85.
        m.Disc(0.22f, kInk).AlongZ().At(0, 0, 0.855f).Scale(1.15f, 1, 0.9f).Matte();
        Collar(m, {0, 0, 0.36f}, 0.155f, 0.07f, kIron).Thin();
    });
    m.Loft({{-0.42f, 0.13f, -0.2f, 0.08f}, {-0.25f, 0.21f, -0.19f, 0.17f}, {0.24f, 0.21f, -0.17f, 0.17f}}, kTimber);
    m.Row(3, {0, 0.2f, -0.2f}, {0, 0.2f, 0.1f}, [&](Vec3 at) {
        m.Cylinder(0.062f, 0.26f, kRed).AlongX().At(at).Thin();
        m.Cylinder(0.068f, 0.08f, kGold).AlongX().At(at + Vec3{0.15f, 0, 0}).Thin();
    });
    Trunnions(m, 0.22f, 0.11f, kIron);
}

void Cannon(Builder& m) {
    Barrel(m, 1.05f, [&] {
        m.Taper(0.18f, 0.14f, 0.7f, kGunmetal).AlongZ().At(0, 0, 0.5f);
        Collar(m, {0, 0, 0.5f}, 0.19f, 0.07f, kYellow).Thin();
        Pipe(m, {0, 0, 0.8f}, 0.215f, 0.23f, kIron);
    });
    m.Sphere({0.31f, 0.28f, 0.38f}, kGreen).At(0, 0.02f, -0.05f);
    Collar(m, {0, 0, 0.26f}, 0.235f, 0.12f, Darker(kGreen));
    m.Cylinder(0.13f, 0.08f, kYellow).At(0, 0.3f, -0.08f).Thin();
    m.Mirror([&] {
        m.Extrude(StarOutline(5, 0.13f, 0.06f), 0.05f, kWhite, 0).Turn(0, 90, 0).At(0.3f, 0.04f, -0.05f).Thin();
    });
}

void Minigun(Builder& m) {
    Barrel(m, 1.05f, [&] {
        // The barrels are built upright, spaced round the Y axis, and the group's quarter turn
        // then lays the whole cluster along +Z. Inside it, y is the distance forward: the barrels
        // end at 0.62 + 0.4 = 1.02 and their bores lie at 1.023.
        m.Group(Turn(90, 0, 0), [&] {
            m.Around(5, [&] {
                m.Cylinder(0.052f, 0.8f, kSteel).At(0.115f, 0.62f, 0).Thin();
                m.Disc(0.034f, kInk).At(0.115f, 1.023f, 0).FineOnly();
            });
        });
        Collar(m, {0, 0, 0.55f}, 0.185f, 0.06f, kIron);
        Collar(m, {0, 0, 0.88f}, 0.195f, 0.11f, kRed);
    });
    m.Lathe({{0, -0.38f}, {0.16f, -0.36f}, {0.24f, -0.24f}, {0.24f, 0.2f}, {0.2f, 0.28f}, {0, 0.28f}}, kRed).AlongZ();
    m.Cylinder(0.21f, 0.2f, kIron).AlongX().At(0.3f, 0, -0.06f);
    m.Cylinder(0.13f, 0.23f, kYellow).AlongX().At(0.3f, 0, -0.06f).Thin();
    m.Tube({{0, 0.2f, -0.22f}, {0, 0.36f, -0.14f}, {0, 0.36f, 0.08f}, {0, 0.2f, 0.16f}}, 0.035f, kTyre).Thin();
}

void RocketLauncher(Builder& m) {
    Barrel(m, 0.66f, [&] {
        // Two heights, each mirrored, make four rockets. The heights lie evenly about 0.06, the
        // centre of the pod below.
        for (const float y : {-0.07f, 0.19f}) {
            m.Mirror([&] {
                // The profile starts at radius 0.1 and has no base. The open end, at z = 0.34, is
                // hidden in the yellow band, which reaches 0.36.
                m.Lathe({{0.1f, 0}, {0.1f, 0.12f}, {0.075f, 0.22f}, {0, 0.32f}}, Paint::Split(kWhite, kRed, 0.12f))
                    .AlongZ()
                    .At(0.15f, y, 0.34f)
                    .Thin();
            });
        }
    });
    m.Box({0.62f, 0.54f, 0.7f}, kBlue, 0.09f).At(0, 0.06f, -0.04f);
    m.Box({0.67f, 0.59f, 0.14f}, kYellow, 0.06f).At(0, 0.06f, 0.29f);
    // The order of the turns matters: the first tips the upward chevron to -X, and the second
    // swings -X round to +Z while the plate comes to face sideways. It then points forward, 0.003
    // clear of the pod's side.
    m.Mirror([&] { m.Plate(ChevronOutline(0.14f), kWhite).Turn(0, 0, 90).Turn(0, 90, 0).At(0.313f, 0.08f, -0.08f); });
    m.Profile({{-0.36f, 0.3f}, {-0.4f, 0.5f}, {-0.28f, 0.5f}, {-0.05f, 0.3f}}, 0.06f, kRed).Thin();
}

void Laser(Builder& m) {
    Barrel(m, 1.02f, [&] {
        Collar(m, {0, 0, 0.6f}, 0.045f, 0.7f, kIron).Thin();
        // The rings shrink towards the tip: radii 0.16, 0.125 and 0.09 at z = 0.45, 0.6 and 0.75.
        for (int ring = 0; ring < 3; ++ring)
            m.Torus(0.16f - ring * 0.035f, 0.038f, kNeon).AlongZ().At(0, 0, 0.45f + ring * 0.15f).Glow().Thin();
        m.Sphere(0.085f, kRed).At(0, 0, 0.95f).Glow(0.6f);
    });
    m.Lathe({{0, -0.42f}, {0.16f, -0.34f}, {0.26f, -0.12f}, {0.25f, 0.08f}, {0.15f, 0.3f}, {0, 0.34f}}, kWhite)
        .AlongZ();
    m.Torus(0.255f, 0.035f, kTeal).AlongZ().At(0, 0, -0.02f).Thin();
    for (const float roll : {-100.f, 0.f, 100.f})
        m.Profile({{0.05f, 0.2f}, {-0.3f, 0.44f}, {-0.46f, 0.44f}, {-0.34f, 0.1f}}, 0.06f, kTeal).Turn(0, 0, roll);
}

void AcidGun(Builder& m) {
    Barrel(m, 0.9f, [&] {
        Collar(m, {0, 0, 0.42f}, 0.08f, 0.45f, kSteel);
        m.Taper(0.08f, 0.18f, 0.24f, kYellow).AlongZ().At(0, 0, 0.74f);
        m.Dome({0.13f, 0.06f, 0.13f}, kAcid).AlongZ().At(0, 0, 0.855f).Glow().Decal();
        m.Lathe({{0, -0.06f}, {0.05f, -0.02f}, {0.04f, 0.04f}, {0, 0.14f}}, kAcid).At(0, -0.21f, 0.88f).Glow().Thin();
    });
    m.Box({0.42f, 0.3f, 0.6f}, kAlien, 0.11f).At(0, -0.03f, -0.03f);
    // The colour changes at height 0.24 of the tank's 0.42, which reads as the level of the acid.
    m.Lathe({{0.13f, 0}, {0.22f, 0.1f}, {0.24f, 0.22f}, {0.2f, 0.33f}, {0.09f, 0.42f}, {0, 0.42f}},
            Paint::Split(kAcid, Color::Hex(0xD8F8FF), 0.24f))
        .At(0, 0.1f, -0.1f)
        .Glow(0.5f);
    m.Cylinder(0.1f, 0.08f, kIron).At(0, 0.54f, -0.1f).Thin();
    m.Tube({{0, 0.55f, -0.04f}, {0, 0.52f, 0.2f}, {0, 0.26f, 0.36f}, {0, 0.05f, 0.42f}}, 0.04f, kAlienPink).Thin();
    Trunnions(m, 0.22f, 0.1f, kYellow);
}

void Railgun(Builder& m) {
    Barrel(m, 1.25f, [&] {
        // A profile is drawn above the axis, so rolls of 90 and -90 degrees turn it into a left
        // and a right rail. The gap between them is 2 * 0.06 = 0.12, just enough for the glowing
        // rod, 0.1 thick.
        for (const float roll : {90.f, -90.f})
            m.Profile({{0.15f, 0.06f}, {1.3f, 0.06f}, {1.12f, 0.17f}, {0.15f, 0.21f}}, 0.15f, kSteel).Turn(0, 0, roll);
        Collar(m, {0, 0, 0.65f}, 0.05f, 0.9f, kNeon).Glow().Ink(0);
        for (const float z : {0.42f, 0.66f})
            m.Box({0.46f, 0.24f, 0.1f}, kOrange, 0.04f).At(0, 0, z).Thin();
    });
    m.Profile({{-0.42f, -0.17f}, {0.3f, -0.17f}, {0.3f, 0.1f}, {0.05f, 0.22f}, {-0.42f, 0.22f}}, 0.46f, kGunmetal);
    // The coils are half sunk into the top at y = 0.22. The last one reaches z = 0.02, short of
    // 0.05, where the housing starts to slope down.
    m.Row(3, {0, 0.22f, -0.32f}, {0, 0.22f, -0.04f},
          [&](Vec3 at) { m.Cylinder(0.06f, 0.5f, kNeon).AlongX().At(at).Glow().Thin(); });
    Trunnions(m, 0.24f, 0.11f, kOrange);
}

void Megablaster(Builder& m) {
    Barrel(m, 1.1f, [&] {
        m.Taper(0.17f, 0.25f, 0.5f, kGunmetal).AlongZ().At(0, 0, 0.5f);
        m.Torus(0.25f, 0.06f, kGold).AlongZ().At(0, 0, 0.74f);
        m.Sphere(0.18f, kAlienPink).At(0, 0, 0.84f).Glow().Thin();
        // Three claws, a third of a turn apart, bow out to 0.37 and close in to 0.19 beyond the
        // glowing ball. The radii go with the points, and the final 0 makes a sharp tip.
        for (const float roll : {0.f, 120.f, 240.f})
            m.Tube({{0, 0.2f, 0.5f}, {0, 0.37f, 0.82f}, {0, 0.19f, 1.2f}}, {0.08f, 0.075f, 0}, kGold).Turn(0, 0, roll);
    });
    m.Box({0.56f, 0.46f, 0.7f}, kGold, 0.15f).At(0, 0.02f, -0.06f);
    m.Mirror([&] {
        Collar(m, {0.35f, 0.02f, -0.06f}, 0.115f, 0.4f, kAlienPink).Glow(0.8f);
        // The end caps overlap the tank's ends, which lie at z = -0.26 and 0.14.
        for (const float z : {-0.3f, 0.17f})
            Collar(m, {0.35f, 0.02f, z}, 0.14f, 0.1f, kGunmetal).Thin();
    });
    m.Row(3, {0, 0.23f, -0.26f}, {0, 0.23f, 0.14f},
          [&](Vec3 at) { m.Spike(0.08f, 0.2f, kRuby).Turn(-20, 0, 0).At(at).Thin(); });
}

} // namespace

const Model& Gun(int id) {
    // The order sets the ids, from 1 for MachineGun to 9 for Megablaster, so moving an entry
    // changes which gun an id gives.
    static constexpr ModelFunction kModels[kGuns] = {MachineGun, Shotgun, Cannon,  Minigun,    RocketLauncher,
                                                     Laser,      AcidGun, Railgun, Megablaster};
    return ById(kModels, id);
}

void TurretBase(Builder& m) {
    m.Taper(0.33f, 0.27f, 0.1f, kIron).At(0, 0.04f, 0);
    // The nesting carries motion upwards: turning the platform takes the cradle and its connector
    // along, while tilting the cradle leaves the platform still. The connector sits on the
    // cradle's origin, at height 0.1 + 0.25 = 0.35, so a tilt doesn't shift it.
    m.Part("platform", At(0, 0.1f, 0), [&] {
        m.Taper(0.21f, 0.15f, 0.12f, kSteel).At(0, 0.04f, 0);
        m.Part("cradle", At(0, 0.25f, 0), [&] { m.Mount("connector", {}); });
    });
}

void Basket(Builder& m) {
    // The profile climbs the outside to the rim at 0.28 and returns down the inside to 0.06, which
    // leaves a hollow bowl with a solid floor. The red ring covers the rim between radius 0.41 and
    // 0.46.
    m.Lathe({{0, 0}, {0.34f, 0}, {0.46f, 0.28f}, {0.41f, 0.28f}, {0.31f, 0.06f}, {0, 0.06f}}, kWood);
    m.Torus(0.44f, 0.05f, kRed).At(0, 0.28f, 0);
    m.Torus(0.4f, 0.022f, kTimber).At(0, 0.13f, 0).Ink(0);
    m.Mount("cargo", At(0, 0.45f, 0));
}

} // namespace gm::models::items
