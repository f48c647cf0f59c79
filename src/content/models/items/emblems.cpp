/*
 * Draws stand-alone emblems such as tools, prizes, signs and a medal, made to be seen from the
 * front, +Z. The functions don't depend on one another, and Medal alone takes a parameter, its
 * rank. Flat details are layered: dials, keyholes and stripes sit a few thousandths in front of
 * the surface behind them, or are cut slightly deeper, so changing a thickness means shifting
 * whatever lies on it.
 */
#include "content/models/items/fittings.h"

namespace gm::models::items {

void Wrench(Builder& m) {
    m.finish().Gloss = 1;
    m.Group(Turn(0, 0, 43), [&] {
        m.Box({0.22f, 0.8f, 0.15f}, kRed, 0.07f).At(0, -0.26f, 0);
        // The handle's front is at 0.075, so the hole lies 0.003 before it.
        m.Disc(0.045f, kInk).AlongZ().At(0, -0.54f, 0.078f);
        // The outline goes round the head and dips to 0.22 between the two tips at 0.56, which
        // opens the jaw.
        m.Extrude({{-0.1f, 0},
                   {0.1f, 0},
                   {0.29f, 0.18f},
                   {0.28f, 0.42f},
                   {0.14f, 0.56f},
                   {0.12f, 0.28f},
                   {0, 0.22f},
                   {-0.12f, 0.28f},
                   {-0.14f, 0.56f},
                   {-0.28f, 0.42f},
                   {-0.29f, 0.18f}},
                  0.15f, kSteel, 0.025f)
            .At(0, 0.1f, 0);
    });
}

void Shop(Builder& m) {
    m.Box({0.92f, 0.7f, 0.62f}, kCream, 0.04f).At(0, -0.12f, 0);
    m.Box({1, 0.1f, 0.7f}, kTimber).At(0, -0.46f, 0);
    m.Box({0.42f, 0.28f, 0.05f}, kGlass).At(0.15f, -0.16f, 0.31f).Glow(0.5f).Thin();
    m.Box({0.22f, 0.42f, 0.05f}, kBlue).At(-0.25f, -0.21f, 0.31f).Thin();
    // Five strips of 0.215 sit edge to edge, centred on x = 0, and make an awning 1.075 wide that
    // overhangs the wall. Even strips are red, so both ends match. A disc in the same colour
    // rounds off the front of each strip.
    for (int stripe = 0; stripe < 5; ++stripe) {
        const Color color = stripe % 2 ? kWhite : kRed;
        const float x = (stripe - 2) * 0.215f;
        m.Box({0.215f, 0.12f, 0.84f}, color, 0.025f).Turn(20, 0, 0).At(x, 0.33f, 0.06f).Thin();
        Collar(m, {x, 0.16f, 0.43f}, 0.105f, 0.06f, color).Thin();
    }
}

void Trophy(Builder& m) {
    m.finish().Gloss = 1;
    m.Box({0.56f, 0.17f, 0.5f}, kTimber).At(0, -0.44f, 0).Matte();
    // The last point drops from the rim at 0.48 to 0.25 on the axis, which hollows out the cup.
    m.Lathe({{0, -0.36f},
             {0.21f, -0.36f},
             {0.07f, -0.24f},
             {0.07f, -0.1f},
             {0.23f, 0},
             {0.33f, 0.2f},
             {0.36f, 0.48f},
             {0.31f, 0.48f},
             {0, 0.25f}},
            kGold)
        .Glow(0.25f);
    m.Torus(0.35f, 0.035f, kGold).At(0, 0.48f, 0).Thin();
    m.Mirror([&] {
        m.Tube({{0.33f, 0.38f, 0}, {0.53f, 0.36f, 0}, {0.48f, 0.13f, 0}, {0.24f, 0.04f, 0}}, 0.045f, kDeepGold);
    });
    m.Extrude(StarOutline(5, 0.14f, 0.065f), 0.06f, kWhite, 0).Turn(12, 0, 0).At(0, 0.25f, 0.33f).Glow().Thin();
}

void Clapperboard(Builder& m) {
    m.Box({0.92f, 0.62f, 0.14f}, Color::Hex(0x2F8DFF)).At(0, -0.18f, 0).Gloss();
    m.Extrude({{0.11f, -0.17f}, {-0.19f, 0}, {0.11f, 0.17f}}, 0.18f, kWhite, 0.01f).At(0, -0.18f, 0).Glow(0.6f).Thin();
    // This group's origin is the hinge. The bar is shifted by -0.45 inside it so that its right
    // end stays at the hinge while the turn lifts the left end.
    m.Group(At(0.44f, 0.15f, 0).Turn(0, 0, -17), [&] {
        m.Group(At(-0.45f, 0.09f, 0), [&] { HazardBar(m, {0.95f, 0.2f, 0.15f}, 4); });
        Collar(m, {}, 0.06f, 0.2f, kSteel).Thin();
    });
}

void Planet(Builder& m) {
    constexpr Vec3 kLands[] = {{0.5f, 0.6f, 0.6f},      {0.15f, 0.75f, 0.6f},  {0.7f, 0.25f, 0.6f},
                               {-0.55f, -0.35f, 0.75f}, {-0.3f, -0.62f, 0.7f}, {-0.8f, 0.5f, 0.25f},
                               {0.6f, -0.7f, 0.3f}};
    m.Sphere(0.42f, Color::Hex(0x28A8F5)).Gloss().Glow(0.2f);
    // The directions needn't have unit length, as they are normalized first, but they can't be
    // zero. A patch centred at 0.36 with a half thickness of 0.07 reaches 0.43, just above the
    // globe's 0.42.
    for (const Vec3 land : kLands)
        m.Sphere({0.17f, 0.07f, 0.17f}, Color::Hex(0x7FDC3C))
            .Along(land)
            .At(land.Normalized() * 0.36f)
            .Decal()
            .Glow(0.2f);
    m.Lathe({{0.52f, 0}, {0.58f, -0.025f}, {0.66f, 0}, {0.58f, 0.025f}, {0.52f, 0}}, kYellow)
        .Turn(8, 0, -16)
        .Glow(0.5f);
}

void Crown(Builder& m) {
    // Assigns the complete finish, so fields not named here go back to their defaults, unlike
    // setting Gloss alone.
    m.finish() = {.Glow = 0.25f, .Gloss = 1};
    m.Dome({0.38f, 0.42f, 0.38f}, kRuby).At(0, -0.15f, 0).Matte();
    m.Taper(0.38f, 0.43f, 0.26f, kGold).At(0, -0.2f, 0);
    m.Torus(0.39f, 0.06f, kDeepGold).At(0, -0.33f, 0);
    m.Around(5, [&] {
        // Tilted outwards by 16 degrees, so the points flare like the band below them.
        m.Group(At(0, -0.1f, 0.37f).Turn(16, 0, 0), [&] {
            m.Extrude({{-0.24f, 0}, {0.24f, 0}, {0, 0.42f}}, 0.07f, kGold, 0.015f);
            m.Sphere(0.065f, kCream).At(0, 0.42f, 0);
            m.Sphere({0.07f, 0.09f, 0.05f}, kGlass).At(0, -0.04f, 0.07f).Glow(0.6f).Thin();
        });
    });
}

void Padlock(Builder& m) {
    m.finish().Gloss = 1;
    // Both ends stop at y = 0, inside the body, whose top is at 0.1, so no gap shows.
    m.Tube(
        {{-0.22f, 0, 0}, {-0.22f, 0.26f, 0}, {-0.13f, 0.42f, 0}, {0.13f, 0.42f, 0}, {0.22f, 0.26f, 0}, {0.22f, 0, 0}},
        0.075f, kSteel);
    m.Box({0.76f, 0.6f, 0.3f}, kGold, 0.1f).At(0, -0.2f, 0).Glow(0.2f);
    m.Disc(0.085f, kInk).AlongZ().At(0, -0.14f, 0.153f);
    // Overlaps the round hole in the same plane, which doesn't show because both are the same ink.
    m.Plate({{0, -0.1f}, {0.07f, -0.35f}, {-0.07f, -0.35f}}, kInk).At(0, 0, 0.153f);
}

void Clock(Builder& m) {
    m.finish().Gloss = 1;
    Collar(m, {}, 0.4f, 0.2f, kWhite).Glow(0.6f).FootShade(0);
    // Scaled before AlongZ, so the factor 2 acts on the ring's axis and makes it deeper without
    // making it wider.
    m.Torus(0.4f, 0.07f, kBlue).Scale(1, 2, 1).AlongZ();
    m.Cylinder(0.05f, 0.14f, kSteel).At(0, 0.5f, 0).Thin();
    m.Cylinder(0.12f, 0.09f, kRed).At(0, 0.59f, 0);
    m.Cylinder(0.06f, 0.12f, kYellow).Turn(0, 0, 45).At(-0.36f, 0.36f, 0);
    // The clock face ends at 0.1, and everything flat on it shares this group just in front.
    m.Group(At(0, 0, 0.104f), [&] {
        for (int quarter = 0; quarter < 4; ++quarter)
            m.Plate({{-0.02f, 0.24f}, {0.02f, 0.24f}, {0.02f, 0.31f}, {-0.02f, 0.31f}}, kIron)
                .Turn(0, 0, 90.f * quarter);
        m.Plate({{-0.035f, 0}, {0.035f, 0}, {0, 0.24f}}, kInk);
        m.Plate({{-0.035f, 0}, {0.035f, 0}, {0, 0.27f}}, kRed).Turn(0, 0, 115);
        m.Sphere(0.05f, kInk).Decal();
    });
}

void CheckpointFlag(Builder& m) {
    constexpr float kSquare = 0.2f;
    m.Cylinder(0.04f, 1.05f, kSteel).At(0.42f, 0, 0);
    m.Sphere(0.075f, kGold).At(0.42f, 0.55f, 0).Gloss();
    for (int column = 0; column < 4; ++column) {
        // The sine lifts or lowers a whole column, by 0, 0.028, -0.019 and -0.015, for a ripple in
        // the cloth.
        const Vec3 top{0.28f - column * kSquare, 0.36f + 0.03f * SinDeg(column * 110.f), 0};
        m.Box({kSquare, kSquare * 3, 0.04f}, kWhite, 0).At(top - Vec3{0, kSquare, 0}).Glow(0.5f).FootShade(0);
        // Even columns get dark squares in rows 0 and 2, odd ones in row 1, which gives the
        // chequered pattern over the white strip. The dark squares are thicker, so they show on
        // both sides.
        for (int row = column % 2; row < 3; row += 2)
            m.Box({kSquare, kSquare, 0.05f}, kTyre, 0).At(top - Vec3{0, row * kSquare, 0}).Decal();
    }
}

void TargetBoard(Builder& m) {
    // Radii go 0.5, 0.375, 0.25 and 0.125 while the depth grows by 0.02, so each inner ring stands
    // 0.01 in front of the last. The outline is kept for the outermost one.
    for (int ring = 0; ring < 4; ++ring)
        Collar(m, {}, 0.5f - ring * 0.125f, 0.12f + ring * 0.02f, ring % 2 ? kWhite : kRed)
            .Ink(ring == 0 ? 1 : 0)
            .Glow(0.3f);
    // The dart's tip is at the group's origin, so changing the angles leaves it stuck in the same
    // spot.
    m.Group(At(0, 0, 0.08f).Turn(-28, -38, 0), [&] {
        Collar(m, {0, 0, 0.3f}, 0.028f, 0.6f, kTimber).Thin();
        for (const float roll : {0.f, 120.f, 240.f})
            m.Profile({{0.38f, 0}, {0.5f, 0.13f}, {0.66f, 0.13f}, {0.58f, 0}}, 0.025f, kYellow).Turn(0, 0, roll).Thin();
    });
}

void FloorButton(Builder& m) {
    // Splits the circle into 12 sectors of 30 degrees. The angle divided by 30 runs from -6 to 6,
    // and adding 12 keeps it positive: without that, the cast would send both -0.5 and 0.5 to 0
    // and make one stripe twice as wide. The 24 sides give two faces to a stripe.
    const Paint stripes = Paint::ByFace([](Vec3 face) {
        return static_cast<int>(std::atan2(face.x, face.z) * kRadToDeg / 30 + 12) % 2 ? kTyre : kYellow;
    });
    m.Taper(0.56f, 0.48f, 0.18f, stripes).Sides(24).At(0, -0.18f, 0);
    m.Cylinder(0.4f, 0.08f, kSteel).At(0, -0.06f, 0).Thin();
    m.Lathe({{0.34f, -0.04f}, {0.34f, 0.1f}, {0.27f, 0.2f}, {0, 0.25f}}, kRed).Gloss().Glow(0.3f);
}

void SmashedCrate(Builder& m) {
    m.Extrude(StarOutline(9, 0.68f, 0.44f), 0.04f, kOrange, 0).At(0, 0.08f, -0.3f).Glow();
    m.Extrude(StarOutline(9, 0.52f, 0.34f), 0.05f, kSpark, 0).At(0, 0.08f, -0.3f).Glow().Decal();
    m.Group(At(0, -0.1f, 0.1f).Turn(0, 18, 10), [&] {
        m.Box({0.54f, 0.54f, 0.54f}, kTimber, 0.02f);
        // One side's post, bottom rail and brace, repeated for the four sides. The post stands on
        // a corner, so four are enough.
        m.Around(4, [&] {
            m.Box({0.1f, 0.6f, 0.1f}, kWood).At(0.255f, 0, 0.255f).Thin();
            m.Box({0.5f, 0.09f, 0.07f}, kWood).At(0, -0.255f, 0.265f).Thin();
            m.Box({0.62f, 0.09f, 0.05f}, kWood).Turn(0, 0, 42).At(0, 0, 0.28f).Thin();
        });
    });
    m.Box({0.42f, 0.1f, 0.06f}, kWood).Turn(0, 0, -35).At(0.26f, 0.42f, 0.2f);
    m.Box({0.3f, 0.1f, 0.06f}, kWood).Turn(0, 0, 50).At(-0.36f, 0.36f, 0.2f);
}

void Skull(Builder& m) {
    m.Sphere({0.42f, 0.38f, 0.36f}, kTooth).At(0, 0.06f, 0).Glow(0.3f);
    // The centres are 0.12 apart, the width of a tooth, so the row closes up without gaps.
    m.Row(4, {-0.18f, -0.33f, 0.2f}, {0.18f, -0.33f, 0.2f},
          [&](Vec3 at) { m.Box({0.12f, 0.26f, 0.16f}, kTooth).At(at).Glow(0.3f); });
    m.Plate({{0, 0.06f}, {0.055f, -0.04f}, {-0.055f, -0.04f}}, kInk).Turn(22, 0, 0).At(0, -0.11f, 0.335f);
    m.Mirror([&] {
        m.Sphere({0.135f, 0.105f, 0.07f}, kInk).Turn(0, 22, 24).At(0.17f, 0.04f, 0.29f).Decal().Matte();
        m.Sphere(0.045f, kRed).At(0.165f, 0.03f, 0.34f).Glow().Decal();
        m.Tube({{0.3f, 0.24f, 0}, {0.52f, 0.36f, 0}, {0.5f, 0.64f, 0}}, {0.12f, 0.09f, 0}, kAlien).Gloss();
    });
}

// Higher ranks have a nobler metal, a finer rim and more chevrons.
void Medal(Builder& m, int rank) {
    // Ranks run from 1 to 3. Any other value, including 0, makes at() throw std::out_of_range
    // before anything is drawn.
    const Color metal = std::array{Color::Hex(0xE08A48), kSilver, kGold}.at(rank - 1);
    const Color enamel = std::array{kGreen, kBlue, kRuby}.at(rank - 1);
    m.finish() = {.Glow = 0.25f, .Gloss = 1};
    m.Mirror([&] {
        m.Extrude({{0.02f, 0}, {0.28f, 0}, {0.42f, -0.6f}, {0.26f, -0.52f}, {0.15f, -0.66f}}, 0.04f, enamel, 0)
            .At(0, 0, -0.06f);
    });
    // Ranks 1, 2 and 3 get 6, 10 and 14 points, with slightly deeper notches as the rank rises.
    m.Extrude(StarOutline(2 + rank * 4, 0.48f, 0.4f - rank * 0.01f), 0.1f, metal, 0.02f);
    Collar(m, {}, 0.31f, 0.14f, enamel).Thin();
    // Half the height of the stack: 0, 0.065 or 0.13, which keeps neighbouring chevrons 0.13 apart
    // and the group centred.
    const float spread = (rank - 1) * 0.065f;
    m.Row(rank, {0, -spread, 0}, {0, spread, 0},
          [&](Vec3 at) { m.Extrude(ChevronOutline(0.17f), 0.18f, kWhite, 0).Scale(1, 0.75f, 1).At(at).Glow().Thin(); });
}

} // namespace gm::models::items
