// Small things that stand in twos and threes beside the road. Fences run along +X, one section a model.

#include "content/models/scenery/scenery_models.h"

namespace gm::models::scenery {
namespace {

constexpr Color kCone = Color::Hex(0xF2621A);
constexpr Color kHay = Color::Hex(0xF6C84A);

// The position is the barrel's foot, since the body is 0.8 high and centred 0.4 above it. Hoops
// and band are a little wider than the body so that they show, and they share its 9 sides so that
// no corner of the body pokes through.
void Barrel(Builder& m, Vec3 at, Color color) {
    m.Cylinder(0.32f, 0.8f, color).At(at + Vec3{0, 0.4f, 0}).Gloss(0.5f).Sides(9);
    for (const float y : {0.12f, 0.68f})
        m.Cylinder(0.335f, 0.05f, Darker(color, 0.2f)).At(at + Vec3{0, y, 0}).Ink(0).Sides(9);
    m.Cylinder(0.33f, 0.18f, kYellow).At(at + Vec3{0, 0.4f, 0}).Ink(0).Sides(9);
}

void Cone(Builder& m, Vec3 at) {
    m.Box({0.45f, 0.07f, 0.45f}, kCone).At(at + Vec3{0, 0.035f, 0}).Thin();
    m.Taper(0.18f, 0.05f, 0.55f, kCone).At(at + Vec3{0, 0.34f, 0}).Sides(8);
    // The band follows the body's slope: the body's radius is about 0.139 at y 0.24 and 0.11 at y
    // 0.36. Change the body's taper or height and these radii must change with it.
    m.Taper(0.145f, 0.11f, 0.12f, kWhite).At(at + Vec3{0, 0.3f, 0}).Sides(8).Ink(0);
}

void Crate(Builder& m, Vec3 at, float size, float yaw) {
    m.Box(Vec3::One * size, kWood).At(at + Vec3{0, size / 2, 0}).Turn(0, yaw, 0);
    // The group repeats the crate's own place and turn, so the boards inside are measured from the
    // crate's centre and turn with it.
    m.Group(At(at + Vec3{0, size / 2, 0}).Turn(0, yaw, 0), [&] {
        m.Mirror(
            [&] { m.Box({0.06f, size * 0.9f, size * 1.02f}, Darker(kWood, 0.15f)).At(size * 0.35f, 0, 0).Thin(); });
        // At 45 degrees the board spans (1.3 + 0.12) * 0.707, about 1.004 of the size, so it
        // reaches from corner to corner and hardly past them.
        m.Box({size * 0.12f, size * 1.3f, size * 1.02f}, Darker(kWood, 0.1f)).Turn(0, 0, 45).Ink(0);
    });
}

// Boxes end to end along X, in turn of two colours: hazard bars, ribbed walls.
void Stripes(Builder& m, Vec3 size, Vec3 at, int count, Color one, Color other) {
    // Barrier's 2.6 in 6 parts gives boxes 0.433 wide, centred from -1.083 to 1.083. An odd count
    // ends in the colour it began with, an even count in the other.
    const float step = size.x / count;
    for (int i = 0; i < count; ++i)
        m.Box({step, size.y, size.z}, i % 2 ? other : one)
            .At(at + Vec3{(i + 0.5f) * step - size.x / 2, 0, 0})
            .Ink(0.5f);
}

void Post(Builder& m, float x, float height, Color color) {
    m.Box({0.16f, height, 0.16f}, color).At(x, height / 2, 0).Thin();
}

} // namespace

void Barrels(Builder& m) {
    Barrel(m, {0, 0, 0}, kRed);
    Barrel(m, {0.7f, 0, 0.2f}, kRed);
    // This centre is 0.671 from the first barrel's, just over two hoop radii (0.67); any nearer
    // and the two would cut into each other.
    Barrel(m, {0.3f, 0, -0.6f}, kBlue);
}

void Cones(Builder& m) {
    Cone(m, {0, 0, 0});
    Cone(m, {0.8f, 0, 0.35f});
}

void Crates(Builder& m) {
    Crate(m, {0, 0, 0}, 0.8f, 10);
    Crate(m, {0.85f, 0, 0.15f}, 0.65f, -20);
    // The height of 0.8 is the first crate's size, so this one rests on its top; the two numbers
    // must change together.
    Crate(m, {0.3f, 0.8f, 0.05f}, 0.55f, 30);
}

void HayBales(Builder& m) {
    // The top bale's centre is about 0.93 from each lower one, just over two radii (0.9), so it
    // nests between them without cutting in.
    for (const Vec3 at : {Vec3{0, 0.45f, 0}, Vec3{0.95f, 0.45f, 0.1f}, Vec3{0.48f, 1.25f, 0.05f}}) {
        m.Cylinder(0.45f, 0.9f, kHay).AlongZ().At(at).Sides(10);
        m.Disc(0.32f, Darker(kHay, 0.12f)).AlongZ().At(at + Vec3{0, 0, 0.46f}).Ink(0);
    }
}

// Sawn trunks stacked three, two and one, their cut ends facing +Z with rings on them.
void LogPile(Builder& m) {
    constexpr Color kLog = Color::Hex(0xA8643A);
    constexpr Color kCut = Color::Hex(0xF2C98A);
    constexpr float kRadius = 0.3f;
    constexpr float kLength = 2.4f;
    const int rows[] = {3, 2, 1};
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < rows[row]; ++i) {
            // Centres each row on x 0, with trunks 0.615 apart: -0.615, 0, 0.615 in the lowest,
            // then -0.3075 and 0.3075, then 0. The divisor must be a float, or the row of two
            // would lose its half step and sit off centre.
            const float x = (i - (rows[row] - 1) / 2.0f) * kRadius * 2.05f;
            // Rows rise by 0.516, which with the half step of 0.3075 puts neighbouring trunks
            // 0.601 apart, just touching at radius 0.3. The z term pushes every other trunk 0.04
            // forward, so the ends are not flush.
            const Vec3 at{x, kRadius + row * kRadius * 1.72f, 0.04f * ((i + row) % 2)};
            m.Cylinder(kRadius, kLength, kLog).AlongZ().At(at).Sides(9);
            // The cut face lies 0.01 beyond the trunk's end and the ring 0.01 beyond that, so
            // neither is lost in the surface behind it.
            m.Disc(kRadius * 0.86f, kCut).AlongZ().At(at + Vec3{0, 0, kLength / 2 + 0.01f}).Ink(0);
            m.Disc(kRadius * 0.4f, Darker(kCut, 0.18f)).AlongZ().At(at + Vec3{0, 0, kLength / 2 + 0.02f}).Ink(0);
        }
    }
    m.Mirror([&] { m.Box({0.12f, 1.3f, 0.12f}, kIron).At(1.05f, 0.65f, 0.9f).Thin(); });
}

void Tyres(Builder& m) {
    // Each tyre is 0.28 thick but only 0.27 above the last, so the stack presses together, and it
    // leans 0.05 along X per tyre.
    for (int i = 0; i < 3; ++i)
        m.Torus(0.36f, 0.14f, kTyre).At(0.05f * i, 0.14f + i * 0.27f, 0).Sides(10);
    m.Torus(0.36f, 0.14f, kTyre).At(0.85f, 0.14f, 0.25f).Sides(10);
}

void Hydrant(Builder& m) {
    m.Cylinder(0.16f, 0.6f, kRed).At(0, 0.3f, 0).Gloss(0.5f).Sides(8);
    m.Dome({0.17f, 0.15f, 0.17f}, kRed).At(0, 0.6f, 0).Sides(8);
    m.Cylinder(0.07f, 0.44f, kSteel).AlongX().At(0, 0.42f, 0).Sides(6).Thin();
    m.Cylinder(0.2f, 0.07f, kSteel).At(0, 0.05f, 0).Sides(8).Thin();
}

void Lamp(Builder& m) {
    constexpr Color kPole = Color::Hex(0x2F9C8E);
    m.Cylinder(0.08f, 2.6f, kPole).At(0, 1.3f, 0).Sides(6);
    // The arm starts 0.05 below the pole's top and is thinner than the pole, which hides the
    // joint.
    m.Tube({{0, 2.55f, 0}, {0, 2.85f, 0.1f}, {0, 2.8f, 0.6f}}, 0.07f, kPole).Sides(6);
    m.Dome({0.22f, 0.16f, 0.22f}, kRed).At(0, 2.75f, 0.65f).Sides(8);
    m.Sphere(0.12f, kCream).At(0, 2.7f, 0.65f).Glow().Sides(6).Ink(0);
}

void Bench(Builder& m) {
    m.Box({1.5f, 0.1f, 0.45f}, kWood).At(0, 0.45f, 0);
    m.Box({1.5f, 0.35f, 0.08f}, kWood).At(0, 0.72f, -0.2f);
    m.Mirror([&] { m.Box({0.08f, 0.45f, 0.4f}, kIron).At(0.6f, 0.22f, 0).Thin(); });
}

void Mailbox(Builder& m) {
    Post(m, 0, 0.9f, kWood);
    m.Box({0.3f, 0.3f, 0.5f}, kBlue, 0.1f).At(0, 1, 0);
    m.Box({0.04f, 0.22f, 0.06f}, kRed).At(0.18f, 1.15f, 0.1f).Thin();
}

void PicketFence(Builder& m) {
    constexpr float kLength = 3;
    m.Row(8, {-kLength / 2, 0, 0}, {kLength / 2, 0, 0}, [&](Vec3 at) {
        m.Box({0.16f, 0.75f, 0.07f}, kWhite).At(at + Vec3{0, 0.37f, 0}).Thin();
        m.Cone(0.1f, 0.12f, kWhite).At(at + Vec3{0, 0.75f, 0}).Sides(4).Thin();
    });
    // The rails' front face and the pickets' back face meet at z -0.035, so the rails stay behind
    // the pickets.
    for (const float y : {0.25f, 0.55f})
        m.Box({kLength, 0.08f, 0.05f}, Lighter(kSteel, 0.3f)).At(0, y, -0.06f).Ink(0.4f);
}

void RanchFence(Builder& m) {
    constexpr float kLength = 3;
    for (const float x : {-kLength / 2, kLength / 2})
        Post(m, x, 0.9f, Darker(kWood, 0.15f));
    // The rails tilt 2 degrees in opposite directions for a hand-built look, which moves their
    // ends about 0.05 up or down. They overshoot the post centres by 0.05 at each end.
    for (const float y : {0.35f, 0.7f})
        m.Box({kLength + 0.1f, 0.12f, 0.07f}, kWood).At(0, y, 0).Turn(0, 0, y > 0.5f ? 2.f : -2.f);
}

void Barrier(Builder& m) {
    constexpr float kLength = 2.6f;
    Stripes(m, {kLength, 0.35f, 0.12f}, {0, 0.7f, 0}, 6, kYellow, kInk);
    for (const float x : {-1.1f, 1.1f})
        Post(m, x, 0.6f, kIron);
}

// A stretch of the dock's edge: a stone kerb with a yellow lip, a mooring post and a tyre hung over the water (-Z).
void Quay(Builder& m) {
    constexpr Color kStone = Color::Hex(0xB9B2A6);
    constexpr float kLength = 3;
    m.Box({kLength, 0.45f, 0.9f}, kStone).At(0, 0.22f, 0);
    m.Box({kLength, 0.08f, 0.22f}, kYellow).At(0, 0.49f, -0.34f).Ink(0.5f);
    m.Cylinder(0.16f, 0.5f, kIron).At(0.6f, 0.7f, 0.1f).Sides(8);
    m.Dome({0.22f, 0.1f, 0.22f}, kIron).At(0.6f, 0.95f, 0.1f).Sides(8);
    // The turn stands the flat ring on edge against the water side. Its tube reaches z -0.41, 0.04
    // inside the kerb's face at -0.45, so the tyre touches the stone.
    m.Torus(0.26f, 0.09f, kTyre).Turn(90, 0, 0).At(-0.7f, 0.2f, -0.5f).Sides(10);
}

void Container(Builder& m) {
    m.Box({4, 1.6f, 1.6f}, kOrange).At(0, 0.8f, 0);
    // Nine ribs of 0.4 begin and end dark. They are centred on the body's face at z 0.8, so half
    // of their 0.06 depth stands out.
    m.Mirror([&] { Stripes(m, {3.6f, 1.3f, 0.06f}, {0, 0.8f, 0.8f}, 9, Darker(kOrange, 0.12f), kOrange); });
    m.Box({0.08f, 1.4f, 1.4f}, Darker(kOrange, 0.2f)).At(2.02f, 0.8f, 0).Ink(0);
}

void Bollards(Builder& m) {
    m.Row(3, {-1, 0, 0}, {1, 0, 0}, [&](Vec3 at) {
        m.Cylinder(0.16f, 0.6f, kIron).At(at + Vec3{0, 0.3f, 0}).Sides(8);
        m.Cylinder(0.17f, 0.12f, kYellow).At(at + Vec3{0, 0.48f, 0}).Sides(8).Ink(0);
    });
}

void Signpost(Builder& m) {
    Post(m, 0, 1.6f, kIron);
    m.Box({1.1f, 0.45f, 0.08f}, kGreen).At(0.35f, 1.4f, 0).Turn(0, 0, 0);
    // Slightly deeper than the board (0.1 against 0.08), so the white line shows on both of its
    // faces.
    m.Box({0.9f, 0.08f, 0.1f}, kWhite).At(0.35f, 1.4f, 0).Ink(0);
}

} // namespace gm::models::scenery
