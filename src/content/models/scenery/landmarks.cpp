// One big, bright thing for each biome, that tells the player where on the level they are.
// They stand at the edges of the play: tall, but never between the camera and the car.

#include "content/models/items/fittings.h"
#include "content/models/scenery/scenery_models.h"

namespace gm::models::scenery {
namespace {

// Yellow and ink bands up a post mark machinery.
void HazardPost(Builder& m, Vec3 size, Vec3 foot, int bands) {
    // The bands divide the height evenly and start with yellow at the foot. The crane's 5.4 in 6
    // bands gives 0.9 each, the first centred 0.45 above the foot.
    const float step = size.y / bands;
    for (int i = 0; i < bands; ++i)
        m.Box({size.x, step, size.z}, i % 2 ? kInk : kYellow).At(foot + Vec3{0, (i + 0.5f) * step, 0}).Ink(0.6f);
}

// Mirror works about x = 0 and the rungs are placed at from.x, so the rails and rungs meet only if
// from.x is 0. Rungs start 0.3 up and come every 0.4 while below the height: the silo's ladder of
// 4 has ten, the last at 3.9.
void Ladder(Builder& m, Vec3 from, float height) {
    m.Mirror([&] { m.Box({0.05f, height, 0.05f}, kSteel).At(from + Vec3{0.18f, height / 2, 0}).Thin(); });
    for (float y = 0.3f; y < height; y += 0.4f)
        m.Box({0.36f, 0.04f, 0.04f}, kSteel).At(from + Vec3{0, y, 0}).Ink(0);
}

} // namespace

void Windmill(Builder& m) {
    constexpr Color kTower = Color::Hex(0xFFF0D8);
    // Radius 1.3 to 0.8 over 4.2 is a lean of about 7 degrees; the door and window are tilted by 8
    // and 6 to lie along it.
    m.Taper(1.3f, 0.8f, 4.2f, kTower).At(0, 2.1f, 0).Sides(8);
    m.Cone(1.05f, 1.3f, kRed).At(0, 4.2f, 0).Sides(8);
    m.Box({0.7f, 1, 0.12f}, Color::Hex(0x2C6FD0)).At(0, 0.5f, 1.05f).Turn(8, 0, 0);
    m.Box({0.5f, 0.5f, 0.1f}, kGlass).At(0, 2.6f, 0.98f).Turn(6, 0, 0).Glow(0.3f);
    // The part's origin is the hub, and everything inside is measured from there, so turning the
    // part about Z spins the sails on their axle.
    m.Part("sails", At(0, 3.9f, 1.15f), [&] {
        m.Cylinder(0.2f, 0.4f, kWood).AlongZ().Sides(8);
        for (int i = 0; i < 4; ++i) {
            // Starting at 20 degrees keeps the sails from standing as an upright cross. An arm
            // reaches 2.7 from the hub at 3.9, so its tip clears the ground by 1.2. The cloth lies
            // to one side of the arm.
            m.Group(Turn(0, 0, 90.f * i + 20), [&] {
                m.Box({0.12f, 2.6f, 0.08f}, kWood).At(0, 1.4f, 0.1f);
                m.Box({0.7f, 2.1f, 0.05f}, kWhite).At(0.42f, 1.6f, 0.12f).Thin();
            });
        }
    });
}

void Silo(Builder& m) {
    m.Cylinder(1.1f, 4.2f, kSteel).At(0, 2.1f, 0).Sides(12);
    // The hoops are 0.03 wider than the wall and have the same 12 sides; with another count,
    // corners of the wall could poke through. The ladder stands at 1.14, just outside them.
    for (const float y : {1.2f, 2.4f, 3.6f})
        m.Cylinder(1.13f, 0.12f, Lighter(kSteel, 0.4f)).At(0, y, 0).Sides(12).Ink(0);
    m.Dome({1.12f, 0.8f, 1.12f}, kRed).At(0, 4.2f, 0).Sides(12);
    Ladder(m, {0, 0, 1.14f}, 4);
}

void WaterTower(Builder& m) {
    constexpr Color kTank = Color::Hex(0x5EC8F2);
    // One corner leg, repeated by quarter turns. The braces on the next line are 1.9 long at the
    // same 0.9 from the middle, so they reach from leg to leg. The legs end at 4, 0.1 inside the
    // tank.
    m.Around(4, [&] { m.Box({0.16f, 4, 0.16f}, kIron).At(0.9f, 2, 0.9f).Turn(0, 0, 0).Thin(); });
    m.Around(4, [&] { m.Box({0.08f, 0.08f, 1.9f}, kIron).At(0.9f, 1.6f, 0).Thin(); });
    m.Cylinder(1.5f, 1.8f, kTank).At(0, 4.8f, 0).Sides(12);
    m.Torus(1.5f, 0.08f, kWhite).At(0, 4, 0).Sides(12).Thin();
    m.Cone(1.65f, 0.9f, kRed).At(0, 5.7f, 0).Sides(12);
    m.Box({1.6f, 0.6f, 0.1f}, kWhite).At(0, 4.9f, 1.5f).Ink(0.5f);
    m.Box({1.3f, 0.36f, 0.12f}, kRed).At(0, 4.9f, 1.51f).Ink(0);
}

void Lighthouse(Builder& m) {
    m.Cylinder(1.6f, 0.6f, Color::Hex(0xB9AEC4)).At(0, 0.3f, 0).Sides(10);
    constexpr int kBands = 4;
    for (int i = 0; i < kBands; ++i) {
        // Each band's top radius is the next one's bottom radius: 1.1, 1.0, 0.9, 0.8, 0.7, so the
        // tower tapers without steps. The cast matters, as i / kBands in whole numbers would be 0
        // for every low edge. The bands are 1.25 high and rise from 0.6 to 5.6, where the gallery
        // covers the joint.
        const float low = Lerp(1.1f, 0.7f, i / float(kBands)), high = Lerp(1.1f, 0.7f, (i + 1) / float(kBands));
        m.Taper(low, high, 5.f / kBands, i % 2 ? kWhite : kRed).At(0, 0.6f + (i + 0.5f) * 5 / kBands, 0).Sides(10);
    }
    m.Cylinder(0.95f, 0.14f, kIron).At(0, 5.65f, 0).Sides(10);
    m.Cylinder(0.55f, 0.8f, kGlass).At(0, 6.1f, 0).Glow(0.6f).Sides(8);
    m.Cone(0.75f, 0.7f, kRed).At(0, 6.5f, 0).Sides(8);
    m.Box({0.5f, 0.8f, 0.1f}, Color::Hex(0x2C6FD0)).At(0, 1, 1.0f).Turn(4, 0, 0);
}

void Crane(Builder& m) {
    m.Box({2.4f, 0.6f, 2.4f}, kIron).At(0, 0.3f, 0);
    HazardPost(m, {0.7f, 5.4f, 0.7f}, {0, 0.6f, 0}, 6);
    m.Box({1.4f, 0.9f, 1.2f}, kYellow).At(0, 6.4f, 0);
    m.Box({0.3f, 0.4f, 0.8f}, kGlass).At(0.72f, 6.5f, 0).Glow(0.3f).Ink(0);
    // The jib reaches from z = -1.3 to 5.7, with the counterweight at its short end and the cable
    // at z = 5.
    m.Box({0.45f, 0.45f, 7}, kYellow).At(0, 7, 2.2f);
    m.Box({1, 0.9f, 1}, kIron).At(0, 6.9f, -1.6f);
    // The cable spans 4.2 to 6.8, so its ends are hidden inside the hook block and the jib. Moving
    // either of those means changing its length too.
    m.Cylinder(0.03f, 2.6f, kInk).At(0, 5.5f, 5).Sides(4).Ink(0);
    m.Box({0.6f, 0.3f, 0.4f}, kRed).At(0, 4.1f, 5).Thin();
}

void OilDerrick(Builder& m) {
    m.Box({2.2f, 0.4f, 1.2f}, kIron).At(0, 0.2f, 0);
    m.Mirror([&] { HazardPost(m, {0.3f, 0.9f, 0.3f}, {0.95f, 0.4f, 0.45f}, 3); });
    m.Mirror([&] { m.Box({0.14f, 2.2f, 0.14f}, kIron).At(0.3f, 1.3f, 0).Turn(0, 0, -8).Thin(); });
    // The origin is the pivot at 2.4, so the beam and its head rock together when the part is
    // turned about X.
    m.Part("beam", At(0, 2.4f, 0), [&] {
        m.Box({0.3f, 0.32f, 3.2f}, kRed).At(0, 0, 0.2f);
        m.Box({0.5f, 1.1f, 0.4f}, kRed).At(0, -0.3f, 1.85f);
    });
    m.Cylinder(0.45f, 0.3f, kIron).AlongX().At(0, 1.2f, -1.3f).Sides(10);
    // Kept out of the beam part, so it stays upright when the beam tilts. Its top, at 2.3, is well
    // inside the head, which hangs down to 1.55.
    m.Box({0.1f, 2.2f, 0.1f}, kSteel).At(0, 1.2f, 1.85f).Thin();
}

void Mesa(Builder& m) {
    constexpr Color kRock = Color::Hex(0xE08A5A);
    // The gradient's range, 0 to 2.4, is the height this tier covers; the upper tier uses 2.4 to
    // 4.2 in the same way. Change a tier's height and its range has to follow.
    m.Taper(4.5f, 3.6f, 2.4f, Paint::Gradient(Darker(kRock, 0.1f), kRock, 0, 2.4f)).At(0, 1.2f, 0).Sides(9);
    m.Taper(3.6f, 3.1f, 1.8f, Paint::Gradient(Color::Hex(0xF0A06A), Color::Hex(0xF6B880), 2.4f, 4.2f))
        .At(0.3f, 3.3f, -0.2f)
        .Sides(8);
    m.Cylinder(3.12f, 0.12f, Color::Hex(0xB6C84A)).At(0.3f, 4.25f, -0.2f).Sides(8).Ink(0.5f);
}

void AlienSpire(Builder& m) {
    m.finish().Glow = 0.2f;
    m.Dome({2.4f, 0.8f, 2.4f}, Darker(kAlien, 0.15f)).Sides(10);
    // One radius for each point; the last is 0, which closes the spire to a tip.
    m.Tube({{0, 0.5f, 0}, {0.4f, 3, 0.2f}, {-0.2f, 5.5f, 0}, {0.3f, 7, 0}}, {0.9f, 0.55f, 0.3f, 0}, kAlien).Sides(7);
    m.Around(3, [&] { m.Spike(0.4f, 2.4f, kAlienPink).At(1.3f, 0.4f, 0).Turn(0, 0, -28).Sides(5); });
    for (const float y : {2.4f, 4.2f})
        m.Sphere(0.32f, kAcid).At(0.5f, y, 0.35f).Glow().Sides(8);
}

void SaucerWreck(Builder& m) {
    // The hull, dome and lights share one tilt. At 18 degrees the low edge of the hull dips about
    // 0.2 below the ground, as if dug in. The earth mound is drawn outside the group and stays
    // level.
    m.Group(At(0, 0.6f, 0).Turn(0, 0, 18), [&] {
        m.Sphere({2.6f, 0.45f, 2.6f}, kSteel).Gloss().Sides(14);
        m.Dome({1.1f, 0.8f, 1.1f}, kGlass).At(0, 0.3f, 0).Glow(0.5f).Sides(12);
        m.Around(6, [&] { m.Sphere(0.16f, kAcid).At(0, -0.1f, 2.35f).Glow().Sides(6).Ink(0); });
    });
    m.Dome({2.8f, 0.3f, 2.8f}, Color::Hex(0x9A7A60)).At(0.8f, -0.15f, 0).Ink(0).Sides(10);
}

// A plank mill with a lean-to at the front, where a log on its carriage runs into a standing blade.
void Sawmill(Builder& m) {
    constexpr Color kPlank = Color::Hex(0xC8452F);
    constexpr Color kRoof = Color::Hex(0x5B4A7A);
    constexpr Color kLog = Color::Hex(0xA8643A);
    constexpr Vec3 kShed{6, 2.6f, 3.6f};
    // Flush with the back of the shed at z = -2.2, and 3.2 beyond its front to carry the lean-to.
    m.Box({kShed.x + 0.4f, 0.3f, kShed.z + 3.2f}, Color::Hex(0xB9B2A6)).At(0, 0.05f, 1.2f);
    m.Box(kShed, kPlank).At(0, kShed.y / 2 + 0.2f, -0.4f);
    // The shed is centred at z = -0.4, so its front is at 1.4. The -0.37 is that shift plus 0.03,
    // which puts the plank lines just proud of the wall.
    m.Row(9, {-kShed.x / 2 + 0.3f, kShed.y / 2 + 0.2f, kShed.z / 2 - 0.37f},
          {kShed.x / 2 - 0.3f, kShed.y / 2 + 0.2f, kShed.z / 2 - 0.37f},
          [&](Vec3 at) { m.Box({0.06f, kShed.y - 0.2f, 0.05f}, Darker(kPlank, 0.18f)).At(at).Ink(0); });
    m.Profile({{-kShed.z / 2 - 0.3f, 0}, {kShed.z / 2 + 0.3f, 0}, {0, 1.2f}}, kShed.x + 0.4f, kRoof)
        .At(0, kShed.y + 0.2f, -0.4f);
    // The lean-to: a flat roof on four posts over the carriage.
    for (const float x : {-2.6f, 2.6f}) {
        for (const float z : {1.6f, 3.6f})
            m.Box({0.2f, 2.2f, 0.2f}, kWood).At(x, 1.3f, z).Thin();
    }
    m.Box({5.8f, 0.16f, 2.8f}, kRoof).At(0, 2.45f, 2.4f).Turn(-8, 0, 0);
    m.Box({5, 0.5f, 0.9f}, kIron).At(0, 0.45f, 2.6f);
    m.Group(At(0, 0.72f, 3.05f), [&] { items::HazardBar(m, {5, 0.06f, 0.2f}, 10); });
    // The log's underside is at 1.12 - 0.42 = 0.7, the top of the carriage. It ends at x = -2.5,
    // and the pale disc of the cut face sits 0.01 beyond so that the two do not coincide.
    m.Cylinder(0.42f, 3.4f, kLog).AlongX().At(-0.8f, 1.12f, 2.6f).Sides(10);
    m.Disc(0.36f, Color::Hex(0xF2C98A)).AlongX().At(-2.51f, 1.12f, 2.6f).Ink(0);
    // Two groups fix the order of the turns: the inner one acts on the blade first, about X, and
    // the outer one then swings it about Y.
    m.Group(At(1.35f, 1.2f, 2.6f).Turn(0, 90, 0),
            [&] { m.Group(At(0, 0, 0).Turn(90, 0, 0), [&] { items::SawBlade(m, 1.05f, kRed, 16); }); });
    // A chimney for the boiler, with a board over the door.
    m.Box({0.7f, 2, 0.7f}, Color::Hex(0x9A8F86)).At(2.2f, 4, -1.2f);
    m.Box({0.85f, 0.2f, 0.85f}, kIron).At(2.2f, 5.05f, -1.2f);
    m.Box({2.4f, 0.55f, 0.12f}, kOrange).At(-1.2f, 2.3f, 1.45f).Ink(0.6f);
}

} // namespace gm::models::scenery
