// Houses and shops: a plinth, walls, a roof with eaves that overhang, framed windows and a sign that reads from above.
// Each faces +Z, with its foot at the origin.

#include "content/models/scenery/scenery_models.h"

namespace gm::models::scenery {
namespace {

constexpr Color kPlinth = Color::Hex(0xB9AEC4);
constexpr Color kWindow = Color::Hex(0x4FBDF7);
constexpr Color kFlatRoof = Color::Hex(0xC9BDD6);

// A window in the XY plane at the given centre, looking along +Z.
void Window(Builder& m, Vec3 at, Vec2 size = {0.7f, 0.75f}) {
    // The frame, pane and bar are 0.1, 0.12 and 0.14 deep, and their centres step forward by 0.01.
    // Their fronts therefore lie 0.05, 0.07 and 0.09 ahead of the given point, so no two share a
    // plane. The pane is 0.14 smaller than the frame each way, which leaves a white border 0.07
    // wide; a size of 0.14 or less would leave no pane.
    m.Box({size.x, size.y, 0.1f}, kWhite).At(at).Thin();
    m.Box({size.x - 0.14f, size.y - 0.14f, 0.12f}, kWindow).At(at + Vec3{0, 0, 0.01f}).Glow(0.35f).Ink(0);
    m.Box({0.05f, size.y - 0.1f, 0.14f}, kWhite).At(at + Vec3{0, 0, 0.02f}).Ink(0);
}

// Takes the middle of the threshold, where Window takes the centre: the leaf is 1.2 tall and is
// lifted by half of that.
void Door(Builder& m, Vec3 at, Color color) {
    m.Box({0.7f, 1.2f, 0.12f}, color).At(at + Vec3{0, 0.6f, 0});
    m.Sphere(0.05f, kBrass).At(at + Vec3{0.22f, 0.6f, 0.08f}).Sides(5).Ink(0);
}

// A gable roof over walls `width` wide and `depth` deep, its ridge along Z, overhanging by the eaves.
void GableRoof(Builder& m, float width, float depth, float wallTop, Color tiles) {
    // For a house 3.2 wide the rise is 1.152 over a run of 1.6, a slope of about 35.8 degrees.
    // GableWalls works out the same 0.36 by itself, so a new pitch has to go into both or the roof
    // parts from the gable.
    const float rise = width * 0.36f, slope = std::atan2(rise, width / 2) * kRadToDeg;
    // The rafter length plus 0.35 for the eaves: about 1.97 + 0.35 = 2.32 for the house.
    const float length = std::hypot(rise, width / 2) + 0.35f;
    m.Mirror([&] {
        // The group's origin is the ridge and its X axis runs down the slope, so the courses below
        // are laid out as if on a flat surface. Mirror gives the other side.
        m.Group(At(0, wallTop + rise + 0.12f, 0).Turn(0, 0, -slope), [&] {
            for (int i = 0; i < 3; ++i) {
                // Each course is 0.08 longer than its third of the slope, so neighbours overlap
                // and show no gap. The 0.5 added to the depth is an overhang of 0.25 at each
                // gable.
                m.Box({length / 3 + 0.08f, 0.16f, depth + 0.5f}, i % 2 ? tiles : Lighter(tiles, 0.12f))
                    .At(length / 3 * (i + 0.5f), 0, 0);
            }
            // Trim for the front gable: it reaches from 0.15 to 0.25 past the wall and ends flush
            // with the tiles. Mirror copies across X, so the back has none.
            m.Box({length, 0.14f, 0.1f}, kWhite).At(length / 2, -0.14f, depth / 2 + 0.2f).Thin();
        });
    });
    m.Cylinder(0.12f, depth + 0.6f, Darker(tiles, 0.15f)).AlongZ().At(0, wallTop + rise + 0.17f, 0).Sides(6);
}

// The plinth reaches 0.2 below the ground and 0.3 above it. The walls are one five-sided outline
// pushed through the depth, so the gable needs no separate piece; at 3.2 wide and 1.9 high its
// peak is at 3.05, just under the roof's ridge.
void GableWalls(Builder& m, float width, float height, float depth, Color walls) {
    const float rise = width * 0.36f;
    m.Box({width + 0.2f, 0.5f, depth + 0.2f}, kPlinth).At(0, 0.05f, 0);
    m.Extrude({{-width / 2, 0}, {width / 2, 0}, {width / 2, height}, {0, height + rise}, {-width / 2, height}}, depth,
              walls);
    m.Mirror([&] { m.Box({0.16f, height, 0.16f}, kWhite).At(width / 2, height / 2, depth / 2).Thin(); });
}

// The fittings on the front are placed from kDepth / 2 + 0.04. With a frame 0.1 deep, that sinks a
// window's back 0.01 into the wall. The roof colour is used again for the canopy over the door.
void House(Builder& m, Color walls, Color roof, Color door) {
    constexpr float kWidth = 3.2f, kHeight = 1.9f, kDepth = 2.8f;
    GableWalls(m, kWidth, kHeight, kDepth, walls);
    GableRoof(m, kWidth, kDepth, kHeight, roof);
    Window(m, {0.75f, 1.1f, kDepth / 2 + 0.04f});
    Door(m, {-0.7f, 0.25f, kDepth / 2 + 0.04f}, door);
    m.Box({1.1f, 0.08f, 0.55f}, roof).At(-0.7f, 1.62f, kDepth / 2 + 0.28f).Turn(-16, 0, 0).Thin();
    m.Mirror([&] { Window(m, {kWidth / 2 + 0.04f, 1.1f, 0.5f}, {0.7f, 0.75f}); });
    // The chimney runs from 2.4 to 3.4. Its foot has to stay under the slope even at the downhill
    // edge, where the roof is at about 2.43, and its top has to clear the ridge. The cap overlaps
    // it by 0.04.
    m.Box({0.45f, 1, 0.45f}, Color::Hex(0xD9705A)).At(0.8f, kHeight + 1, -0.5f);
    m.Box({0.55f, 0.12f, 0.55f}, kCream).At(0.8f, kHeight + 1.52f, -0.5f);
}

// Flat-roofed, with a striped awning and a board on the roof.
void Shop(Builder& m, Color walls, Color band, Color board, Vec3 size) {
    // Set 0.2 forward, so the plinth stands out 0.65 at the front, below the awning, and 0.25 at
    // the back.
    m.Box({size.x + 0.6f, 0.45f, size.z + 0.9f}, kPlinth).At(0, 0.02f, 0.2f);
    m.Box({size.x, size.y, size.z}, walls).At(0, size.y / 2 + 0.2f, 0);
    m.Box({size.x + 0.04f, 0.45f, size.z + 0.04f}, band).At(0, 0.55f, 0).Ink(0.6f);
    m.Box({size.x + 0.3f, 0.28f, size.z + 0.3f}, band).At(0, size.y + 0.3f, 0);
    // Smaller than the band beneath it by 0.3 on each side and 0.04 higher, so from above the band
    // shows as a coloured rim.
    m.Box({size.x - 0.3f, 0.06f, size.z - 0.3f}, kFlatRoof).At(0, size.y + 0.45f, 0).Ink(0);
    // The width is shared out again after rounding, so the stripes fill the front exactly. The
    // diner's 4.6 gives 10.2, so 10 stripes of 0.46. An odd count, like the garage's 9, has the
    // band colour at both ends.
    const int stripes = RoundToInt(size.x / 0.45f);
    for (int i = 0; i < stripes; ++i) {
        m.Box({size.x / stripes, 0.08f, 0.75f}, i % 2 ? kWhite : band)
            .At((i + 0.5f) * size.x / stripes - size.x / 2, size.y * 0.72f + 0.2f, size.z / 2 + 0.3f)
            .Turn(-22, 0, 0)
            .Ink(0.5f);
    }
    // The windows keep to the left and middle so that the door fits at 0.32 of the width. In the
    // grocery, 3.8 wide, their centres are 1.14 apart and each is 1.1 wide; a narrower shop would
    // run them together.
    m.Row(2, {-size.x * 0.28f, 0, 0}, {size.x * 0.02f, 0, 0},
          [&](Vec3 x) { Window(m, x + Vec3{0, size.y * 0.45f + 0.2f, size.z / 2 + 0.04f}, {1.1f, 0.9f}); });
    Door(m, {size.x * 0.32f, 0.25f, size.z / 2 + 0.04f}, band);
    // Border, board and letters share one centre and are 0.2, 0.24 and 0.26 deep, so each shows in
    // front of the one before, and from behind as well.
    m.Box({size.x * 0.7f, 0.8f, 0.2f}, kYellow).At(0, size.y + 0.95f, size.z * 0.25f).Ink(0.8f);
    m.Box({size.x * 0.64f, 0.6f, 0.24f}, board).At(0, size.y + 0.95f, size.z * 0.25f).Ink(0);
    m.Row(4, {-size.x * 0.22f, 0, 0}, {size.x * 0.22f, 0, 0},
          [&](Vec3 x) { m.Box({0.14f, 0.36f, 0.26f}, kWhite).At(x + Vec3{0, size.y + 0.95f, size.z * 0.25f}).Ink(0); });
    m.Box({0.6f, 0.4f, 0.5f}, kSteel).At(size.x * 0.3f, size.y + 0.65f, -size.z * 0.2f).Thin();
}

} // namespace

void CreamHouse(Builder& m) {
    House(m, Color::Hex(0xFFD98A), Color::Hex(0x3F8FF0), Color::Hex(0x2C6FD0));
}
void PinkHouse(Builder& m) {
    House(m, Color::Hex(0xFFC4B8), Color::Hex(0xE8523D), Color::Hex(0xB03A3A));
}
void BlueHouse(Builder& m) {
    House(m, Color::Hex(0xC8ECFF), Color::Hex(0xFF8A3A), Color::Hex(0xD06A2A));
}

void Diner(Builder& m) {
    Shop(m, Color::Hex(0xFFF0CF), Color::Hex(0xF2503D), Color::Hex(0xE8324A), {4.6f, 1.9f, 2.8f});
    m.Box({4.64f, 0.5f, 2.84f}, Color::Hex(0x2FC2C0)).At(0, 0.55f, 0).Ink(0.6f);
}
void Grocery(Builder& m) {
    Shop(m, Color::Hex(0xE8F6D8), Color::Hex(0x19C060), Color::Hex(0x2F7DFF), {3.8f, 1.8f, 2.6f});
}
void Garage(Builder& m) {
    Shop(m, Color::Hex(0xFFE1A8), Color::Hex(0x2F7DFF), Color::Hex(0xFF8420), {4.2f, 2.1f, 3});
    m.Box({1.8f, 1.5f, 0.12f}, kSteel).At(1.0f, 0.95f, 1.52f).Ink(0.5f);
    m.Row(4, {1.0f, 0.45f, 1.6f}, {1.0f, 1.45f, 1.6f},
          [&](Vec3 at) { m.Box({1.7f, 0.06f, 0.04f}, kIron).At(at).Ink(0); });
}

void Barn(Builder& m) {
    constexpr float kWidth = 4, kHeight = 2.2f, kDepth = 3.6f;
    constexpr Color kBarnRed = Color::Hex(0xEE4A3D);
    GableWalls(m, kWidth, kHeight, kDepth, kBarnRed);
    GableRoof(m, kWidth, kDepth, kHeight, Color::Hex(0x5C7FC4));
    const Vec3 front{0, 1.1f, kDepth / 2 + 0.05f};
    m.Box({1.9f, 1.8f, 0.1f}, kWhite).At(front).Thin();
    m.Box({1.6f, 1.5f, 0.12f}, Darker(kBarnRed, 0.2f)).At(front).Ink(0);
    // The panel is 1.6 by 1.5, so its diagonal lies at about 43 degrees and is 2.19 long. The
    // brace is 2.3, which carries its ends onto the white frame, and its mirror image completes
    // the cross.
    m.Mirror([&] { m.Box({2.3f, 0.14f, 0.16f}, kWhite).At(front).Turn(0, 0, 43).Ink(0); });
    m.Box({0.9f, 0.7f, 0.12f}, kWhite).At(0, kHeight + 0.55f, kDepth / 2 + 0.05f).Thin();
    m.Box({0.7f, 0.5f, 0.14f}, Darker(kBarnRed, 0.25f)).At(0, kHeight + 0.55f, kDepth / 2 + 0.05f).Ink(0);
}

void Warehouse(Builder& m) {
    constexpr Vec3 kSize{6, 2.6f, 4};
    m.Box({kSize.x + 0.3f, 0.4f, kSize.z + 0.3f}, kPlinth).At(0, 0.05f, 0);
    m.Box(kSize, Color::Hex(0x3FA9E8)).At(0, kSize.y / 2 + 0.2f, 0);
    m.Mirror([&] {
        m.Row(7, {kSize.x / 2 + 0.03f, kSize.y / 2 + 0.2f, -kSize.z / 2 + 0.3f},
              {kSize.x / 2 + 0.03f, kSize.y / 2 + 0.2f, kSize.z / 2 - 0.3f},
              [&](Vec3 at) { m.Box({0.06f, kSize.y - 0.3f, 0.2f}, Color::Hex(0x62C4F4)).At(at).Ink(0); });
    });
    // This outline is drawn across the depth and pushed along X, so the ridge runs along the
    // width, unlike GableRoof's. Its base at kSize.y + 0.2 is the top of the walls, which start
    // 0.2 up.
    m.Profile({{-kSize.z / 2 - 0.2f, 0}, {kSize.z / 2 + 0.2f, 0}, {0, 0.9f}}, kSize.x + 0.3f, Color::Hex(0xE8E4F4))
        .At(0, kSize.y + 0.2f, 0);
    for (const float x : {-1.6f, 1.6f}) {
        m.Box({2, 1.9f, 0.12f}, kSteel).At(x, 1.15f, kSize.z / 2 + 0.04f).Ink(0.5f);
        m.Row(4, {x, 0.55f, kSize.z / 2 + 0.1f}, {x, 1.75f, kSize.z / 2 + 0.1f},
              [&](Vec3 at) { m.Box({1.9f, 0.06f, 0.04f}, Darker(kSteel, 0.2f)).At(at).Ink(0); });
    }
    m.Box({2.2f, 0.5f, 0.16f}, kOrange).At(0, kSize.y + 0.05f, kSize.z / 2 + 0.1f).Ink(0.6f);
}

void Adobe(Builder& m) {
    constexpr Color kClay = Color::Hex(0xF0A878);
    m.Box({3.4f, 1.8f, 3}, kClay, 0.25f).At(0, 0.9f, 0);
    // The upper storey starts at 1.75, 0.05 inside the lower block, and is set back to leave a
    // terrace.
    m.Box({1.8f, 1.1f, 1.8f}, Lighter(kClay, 0.1f), 0.2f).At(-0.5f, 2.3f, -0.3f);
    // Beam ends: each is 0.5 long about z = 1.55, so 0.3 shows beyond the wall at 1.5.
    m.Row(4, {-1.4f, 1.75f, 1.55f}, {1.4f, 1.75f, 1.55f},
          [&](Vec3 at) { m.Cylinder(0.07f, 0.5f, kWood).AlongZ().At(at).Sides(5).Thin(); });
    Window(m, {0.9f, 1, 1.52f}, {0.6f, 0.6f});
    // There is no plinth here, so the threshold is at ground level and not at 0.25 as in House.
    Door(m, {-0.6f, 0, 1.52f}, Color::Hex(0x2FC2C0));
    m.Box({1.4f, 0.1f, 0.9f}, Color::Hex(0xF2503D)).At(0.9f, 1.55f, 1.85f).Turn(-15, 0, 0).Thin();
}

} // namespace gm::models::scenery
