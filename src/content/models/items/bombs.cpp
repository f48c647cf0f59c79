/*
 * Draws bombs, mines and the scraps and effects that go with them, and Bomb picks a model by
 * number. Two enemy ids are handled apart, and the other ids go through a table whose order is the
 * numbering. Small drawings are reused inside larger ones: Bomblet appears in the cluster bomb and
 * its scrap, and CherryBomb in the pickup. Most models set the builder's gloss first so that the
 * shapes after it inherit the finish.
 */
#include "content/models/items/fittings.h"

namespace gm::models::items {
namespace {

void CherryBomb(Builder& m) {
    m.finish().Gloss = 1;
    m.Sphere(0.39f, kGunmetal);
    // A ball looks the same from any side, so just the collar, cap and fuse need to lean.
    m.Group(Turn(0, 0, 28), [&] {
        m.Torus(0.38f, 0.038f, kRed).Thin();
        m.Cylinder(0.13f, 0.14f, kSteel).At(0, 0.4f, 0);
        Fuse(m, {0, 0.45f, 0});
    });
}

void Dynamite(Builder& m) {
    m.Group(Turn(0, 0, 18), [&] {
        // The sticks' centres lie 0.175 × √3 = 0.303 apart, a little less than two radii of 0.155,
        // so the bundle touches without gaps.
        m.Around(3, [&] {
            m.Cylinder(0.155f, 0.76f, kRed).At(0, 0, -0.175f).Gloss();
            m.Disc(0.1f, kCream).At(0, 0.383f, -0.175f);
            for (const float y : {-0.21f, 0.21f})
                m.Cylinder(0.168f, 0.09f, kTyre).At(0, y, -0.175f).Ink(0);
        });
        Collar(m, {0, 0, 0.26f}, 0.17f, 0.1f, kYellow);
        m.Disc(0.125f, kWhite).AlongZ().At(0, 0, 0.313f);
        // Both clock hands are one L-shaped outline. The layers rise in tiny steps, with the
        // yellow case ending at 0.31, the dial at 0.313 and the hands at 0.317, so none of them
        // share a plane.
        m.Plate({{0.015f, -0.015f},
                 {0.015f, 0.1f},
                 {-0.015f, 0.1f},
                 {-0.015f, 0.015f},
                 {-0.08f, 0.015f},
                 {-0.08f, -0.015f}},
                kInk)
            .At(0, 0, 0.317f);
        Fuse(m, {0, 0.36f, -0.1f});
    });
}

void FragBomb(Builder& m) {
    constexpr Color kOlive = Color::Hex(0x58B83A);
    m.finish().Gloss = 1;
    m.Sphere({0.3f, 0.36f, 0.3f}, Darker(kOlive, 0.45f));
    // Three rows of tiles follow the egg shape. At 38 degrees the cosine is 0.79, so a tile
    // narrows from 0.22 to 0.17 and moves in from 0.28 to 0.22, keeping the gaps even. Turning by
    // minus the latitude makes it face outwards.
    for (const float latitude : {-38.f, 0.f, 38.f}) {
        m.Around(7, [&] {
            m.Box({0.22f * CosDeg(latitude), 0.18f, 0.12f}, kOlive, 0.029f)
                .Turn(-latitude, 0, 0)
                .At(0, 0.34f * SinDeg(latitude), 0.28f * CosDeg(latitude))
                .Thin();
        });
    }
    m.Cylinder(0.115f, 0.16f, kSteel).At(0, 0.4f, 0);
    // The lever is a bent strip: the outline runs out along the lower edge and returns along the
    // upper one.
    m.Extrude({{-0.1f, 0.47f},
               {0.15f, 0.47f},
               {0.34f, 0.28f},
               {0.38f, 0},
               {0.43f, 0},
               {0.4f, 0.32f},
               {0.18f, 0.54f},
               {-0.1f, 0.54f}},
              0.14f, kRed, 0.015f);
    m.Torus(0.1f, 0.024f, kGold).AlongZ().At(-0.19f, 0.42f, 0.06f).Thin();
}

// A drum of fuel with its wick alight.
void FlameBomb(Builder& m) {
    m.finish().Gloss = 1;
    m.Lathe({{0, -0.38f}, {0.27f, -0.38f}, {0.34f, -0.2f}, {0.34f, 0.14f}, {0.25f, 0.3f}, {0, 0.32f}}, kOrange);
    for (const float y : {-0.27f, 0.2f})
        m.Torus(0.31f, 0.035f, kRed).At(0, y, 0).Thin();
    // Longer than the drum is wide, 0.7 against 0.68, so one cylinder shows as a round label on
    // both front and back. The flame through it is 0.72 long and stands out by another 0.01 at
    // either end.
    m.Cylinder(0.2f, 0.7f, kCream).AlongZ().At(0, -0.03f, 0).Thin();
    m.Extrude(FlameOutline(0.155f), 0.72f, kRed, 0).At(0, -0.03f, 0).Decal();
    m.Cylinder(0.11f, 0.1f, kIron).At(0, 0.35f, 0);
    // This bomb draws its own "fuse" part, a flame, where others call Fuse. The inner flame is
    // thicker than the outer one so that it shows through on both faces.
    m.Part("fuse", At(0, 0.56f, 0), [&] {
        m.Extrude(FlameOutline(0.2f), 0.1f, kOrange, 0.02f).Glow().Thin().NoShadow();
        m.Extrude(FlameOutline(0.11f), 0.12f, kSpark, 0).At(0, -0.05f, 0).Glow().Decal();
    });
}

void SpiderMine(Builder& m) {
    m.finish().Gloss = 1;
    m.Sphere({0.3f, 0.24f, 0.32f}, kTeal).At(0, 0, -0.06f);
    m.Sphere({0.19f, 0.15f, 0.16f}, kGunmetal).At(0, -0.04f, 0.26f);
    m.Cylinder(0.13f, 0.06f, kSteel).At(0, 0.23f, -0.06f).Thin();
    m.Dome({0.1f, 0.12f, 0.1f}, kRed).At(0, 0.25f, -0.06f).Glow().Thin();
    m.Mirror([&] {
        m.Sphere(0.06f, kRed).At(0.08f, 0.01f, 0.38f).Glow().Thin();
        m.Spike(0.035f, 0.13f, kTooth).Turn(160, 0, 0).At(0.07f, -0.12f, 0.36f).Thin();
        // Legs 0 to 2 run from front to back at z 0.1, -0.05 and -0.2, turned by -38, 0 and 38
        // degrees so that they fan out. The names repeat on the mirrored side.
        for (int leg = 0; leg < 3; ++leg) {
            m.Part("leg_" + std::to_string(leg), At(0.22f, -0.05f, 0.1f - leg * 0.15f).Turn(0, (leg - 1) * 38.f, 0),
                   [&] {
                       // Starts at the part's origin, so the leg swings from the hip.
                       m.Tube({{}, {0.22f, 0.17f, 0}}, 0.04f, kIron).Thin();
                       m.Tube({{0.21f, 0.19f, 0}, {0.36f, -0.35f, 0}}, {0.06f, 0.012f}, kYellow);
                   });
        }
    });
}

void Bomblet(Builder& m, Color color) {
    m.Sphere(0.2f, color).Gloss();
    m.Cylinder(0.075f, 0.08f, kSteel).At(0, 0.2f, 0).Thin();
}

// A bunch of bomblets.
void ClusterBomb(Builder& m) {
    m.Sphere(0.24f, kGunmetal).Ink(0);
    // Five blue bomblets tipped far outwards form the lower ring, and three yellow ones, tipped
    // less, close the top and leave room for the fuse.
    m.Around(5, [&] { m.Group(At(0, -0.17f, 0.26f).Turn(75, 0, 0), [&] { Bomblet(m, kBlue); }); });
    m.Around(3, [&] { m.Group(At(0, 0.13f, 0.17f).Turn(42, 0, 0), [&] { Bomblet(m, kYellow); }); });
    Fuse(m, {0, 0.24f, 0});
}

void BlackHoleBomb(Builder& m) {
    m.finish().Gloss = 1;
    m.Part("core", {}, [&] { m.Sphere(0.27f, Paint::Gradient(kAlien, kInk, -0.3f, 0.1f)).FootShade(0); });
    m.Part("rings", Turn(18, 0, 20), [&] {
        // The profile ends where it began and never touches the axis, which makes a flat ring with
        // a hole. Its inner edge at 0.33 clears the core's 0.27.
        m.Lathe({{0.33f, 0}, {0.42f, -0.03f}, {0.54f, 0}, {0.42f, 0.03f}, {0.33f, 0}}, kAlienPink).Glow().Thin();
        m.Torus(0.34f, 0.035f, kPastelPink).Glow().Ink(0);
        m.Around(3, [&] { m.Sphere(0.055f, kNeon).At(0.45f, 0.04f, 0).Glow().Thin(); });
        m.Torus(0.39f, 0.032f, kGold).AlongZ();
        for (const float roll : {0.f, 180.f})
            m.Lathe({{0, 0.28f}, {0.09f, 0.38f}, {0.09f, 0.43f}, {0, 0.54f}}, kGold)
                .Sides(6)
                .Faceted()
                .Turn(0, 0, roll);
    });
}

// What the cluster bomb scatters.
void ClusterScrap(Builder& m) {
    m.Group(Scale(1.3f), [&] { Bomblet(m, kBlue); });
    m.Torus(0.255f, 0.03f, kYellow).Thin();
    // Just above the cap, whose top is at 1.3 × 0.24 = 0.312 after scaling.
    m.Mount("fuse", At(0, 0.34f, 0));
}

void RoadMine(Builder& m) {
    m.finish().Gloss = 1;
    m.Lathe({{0, -0.3f}, {0.4f, -0.3f}, {0.42f, -0.14f}, {0.3f, -0.02f}, {0, -0.02f}}, kYellow);
    m.Around(6, [&] { m.Spike(0.08f, 0.17f, kIron).AlongZ().At(0, -0.2f, 0.39f).Thin(); });
    m.Cylinder(0.22f, 0.06f, kTyre).Thin();
    m.Dome({0.16f, 0.16f, 0.16f}, kRed).At(0, 0.02f, 0).Glow(0.7f);
}

void AlienEgg(Builder& m) {
    m.finish().Gloss = 1;
    m.Sphere({0.32f, 0.41f, 0.32f}, kAcid).Glow(0.6f);
    m.Around(5, [&] {
        // Five ribs stand 72 degrees apart, and the extra half step of 36 leaves the front free
        // for the eye.
        m.Tube({{0, -0.4f, 0.08f}, {0, -0.2f, 0.31f}, {0, 0.1f, 0.33f}, {0, 0.36f, 0.24f}}, {0.09f, 0.08f, 0.05f, 0},
               kAlien)
            .Turn(0, 36, 0);
    });
    SlitEye(m, {0, 0.06f, 0.24f}, 0.14f, kTooth, kAlienPink);
}

// Hangs nose down.
void AerialBomb(Builder& m) {
    m.finish().Gloss = 1;
    // Red covers the part below -0.12, which is the nose because the bomb hangs downwards.
    m.Lathe({{0, -0.3f}, {0.14f, -0.25f}, {0.21f, -0.12f}, {0.21f, 0.02f}, {0.07f, 0.26f}, {0, 0.26f}},
            Paint::Split(kRed, kGunmetal, -0.12f));
    m.Around(
        4, [&] { m.Profile({{0.05f, 0.28f}, {0.2f, 0.33f}, {0.21f, 0.18f}, {0.14f, 0.08f}}, 0.035f, kYellow).Thin(); });
}

// Flies nose first along +Z: a fat toy rocket with a grin, striped fins and its flame at "exhaust".
void HomingRocket(Builder& m) {
    m.finish().Gloss = 1;
    m.Lathe({{0, -0.42f}, {0.13f, -0.42f}, {0.17f, -0.2f}, {0.17f, 0.18f}, {0.12f, 0.34f}, {0, 0.46f}},
            Paint::Split(kYellow, kRed, 0.2f))
        .AlongZ();
    Collar(m, {0, 0, -0.12f}, 0.175f, 0.05f, kInk).Thin();
    // Profile points are {z, y}, so a roll about Z carries the one fin around the body.
    for (const float roll : {0.f, 90.f, 180.f, 270.f})
        m.Profile({{-0.14f, -0.1f}, {-0.36f, -0.42f}, {-0.2f, -0.42f}, {-0.13f, -0.3f}}, 0.04f, kRed)
            .Turn(0, 0, roll)
            .Thin();
    SlitEye(m, {0, 0.1f, 0.22f}, 0.09f, kWhite, kInk);
    m.Mount("exhaust", At(0, 0, -0.44f));
}

} // namespace

// The special ids are tested first and never reach the table. For the rest, the position in
// kModels decides the model, so inserting an entry in the middle would renumber those after it.
const Model& Bomb(int id) {
    constexpr int kMinionBomb = 100, kDroneBomb = 200;
    static constexpr ModelFunction kModels[] = {CherryBomb,  Dynamite,      FragBomb,     FlameBomb, SpiderMine,
                                                ClusterBomb, BlackHoleBomb, ClusterScrap, RoadMine,  HomingRocket};
    if (id == kMinionBomb)
        return Model::Of(AlienEgg);
    return id == kDroneBomb ? Model::Of(AerialBomb) : ById(kModels, id);
}

void BombPickup(Builder& m) {
    m.Group(Scale(1.1f), [&] { CherryBomb(m); });
}

void BurningScrap(Builder& m) {
    m.Lathe({{0, -0.14f}, {0.22f, -0.08f}, {0.18f, 0.1f}, {0, 0.16f}}, Paint::Gradient(kRed, kSpark, -0.1f, 0.2f))
        .Sides(5)
        .Faceted()
        .Glow(0.7f);
}

void BlackHoleCore(Builder& m) {
    // The glowing ring below starts at 0.86, leaving a thin gap around this black ball.
    m.Sphere(0.8f, kInk).Matte().NoShadow();
    m.Lathe({{0.86f, 0}, {1, -0.05f}, {1.25f, 0}, {1, 0.05f}, {0.86f, 0}}, kPastelPink).Glow().Thin().NoShadow();
}

} // namespace gm::models::items
