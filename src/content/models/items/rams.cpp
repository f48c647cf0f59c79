/*
 * Draws the eight rams and picks one by its id and side. Each model starts with the same bracket
 * at the connector and builds outward along +Z, with the part that an animator moves kept apart as
 * "tool" and the place of contact marked as "tip". Ram looks the id up among the right-hand
 * models, and for the left it draws the same function again mirrored in X. A change to a model
 * therefore shows on both sides.
 */
#include "content/models/items/fittings.h"

// Each is drawn for the right of the car, where the car's front lies toward -X.
namespace gm::models::items {
namespace {

// Comes first in each model, because the gloss is set on the builder's finish and not on this box
// alone.
void Bracket(Builder& m, Color color) {
    m.finish().Gloss = 1;
    m.Box({0.36f, 0.3f, 0.14f}, color, 0.05f).At(0, 0, 0.04f);
}

void Saw(Builder& m) {
    Bracket(m, kRed);
    m.Box({0.15f, 0.09f, 0.5f}, kIron).At(0, -0.09f, 0.28f);
    m.Part("tool", At(0, 0.02f, 0.55f), [&] { SawBlade(m, 0.52f, kRed); });
    m.Mount("tip", At(0, 0, 1));
}

void Pusher(Builder& m) {
    Bracket(m, kBlue);
    // The coil runs from 0.1 to 0.42, where the tool begins. Whatever stretches it has to move the
    // tool as well: at 1.5 times its length the coil ends at 0.58.
    m.Part("spring", At(0, 0, 0.1f), [&] { m.Tube(Helix(0.1f, 0.1f, 0.32f, 3), 0.028f, kSteel).Thin(); });
    m.Part("tool", At(0, 0, 0.42f), [&] {
        Collar(m, {0, 0, 0.04f}, 0.17f, 0.12f, kWhite);
        m.Sphere({0.26f, 0.23f, 0.27f}, kRed).At(0, 0.02f, 0.31f);
        m.Sphere({0.23f, 0.15f, 0.15f}, kRed).At(0, -0.06f, 0.44f).Thin();
        m.Sphere({0.1f, 0.1f, 0.17f}, kRed).Turn(0, -15, 0).At(-0.24f, -0.04f, 0.28f);
        m.Extrude(StarOutline(5, 0.11f, 0.05f), 0.04f, kYellow, 0).AlongZ().At(0, 0.24f, 0.3f).Decal();
        // Mounted inside the tool, so it travels with the fist. At rest it is 0.42 + 0.58 = 1 from
        // the connector.
        m.Mount("tip", At(0, 0, 0.58f));
    });
}

void Drill(Builder& m) {
    Bracket(m, kIron);
    Collar(m, {0, 0, 0.22f}, 0.25f, 0.26f, kOrange);
    Collar(m, {0, 0, 0.22f}, 0.26f, 0.07f, kYellow).Thin();
    m.Part("tool", At(0, 0, 0.35f), [&] {
        m.Cone(0.22f, 0.75f, kSteel).AlongZ();
        // The thread narrows from 0.23 to 0.03 over three turns to follow the cone. Both are
        // centred on the part's Z axis, so the tool spins without wobbling.
        m.Tube(Helix(0.23f, 0.03f, 0.66f, 3), {0.06f, 0.025f}, kIron).Thin();
    });
    // The tool's offset of 0.35 plus the cone's length of 0.75; change it along with either.
    m.Mount("tip", At(0, 0, 1.1f));
}

void Shovel(Builder& m) {
    Bracket(m, kIron);
    m.Mirror([&] { m.Tube({{0.08f, 0, 0.1f}, {0.22f, 0, 0.38f}}, 0.05f, kSteel).Thin(); });
    m.Part("tool", At(0, 0, 0.45f).Turn(0, -14, 0), [&] {
        // The blade seen from the side, as depth and height, drawn out to a width of 1.1. Its lip
        // is the point at 0.22, -0.26.
        m.Profile({{0.14f, 0.28f},
                   {0.03f, 0.12f},
                   {0.03f, -0.08f},
                   {0.22f, -0.26f},
                   {0.04f, -0.26f},
                   {-0.08f, -0.1f},
                   {-0.08f, 0.14f},
                   {0.04f, 0.3f}},
                  1.1f, kOrange, 0.015f);
        m.Group(At(0, 0.29f, 0.09f), [&] { HazardBar(m, {1.14f, 0.13f, 0.13f}, 6); });
        // The teeth start at 0.15 and are 0.24 long, so they reach 0.17 past the lip.
        m.Row(5, {-0.44f, -0.23f, 0.15f}, {0.44f, -0.23f, 0.15f}, [&](Vec3 at) {
            m.Cone(0.1f, 0.24f, kSteel).Sides(4).Faceted().Scale(1, 1, 0.5f).AlongZ().At(at).Thin();
        });
    });
    m.Mount("tip", At(0, 0, 0.8f));
}

void Shocker(Builder& m) {
    Bracket(m, kYellow);
    Collar(m, {0, 0, 0.35f}, 0.07f, 0.55f, kIron).Thin();
    // The rings shrink as they go out, with radii of about 0.176, 0.154 and 0.133.
    m.Row(3, {0, 0, 0.19f}, {0, 0, 0.43f},
          [&](Vec3 at) { m.Torus(0.21f - at.z * 0.18f, 0.05f, kOrange).AlongZ().At(at).Thin(); });
    m.Mirror([&] { m.Tube({{0.04f, 0, 0.52f}, {0.29f, 0, 0.68f}, {0.2f, 0, 1.02f}}, {0.055f, 0.055f, 0}, kSteel); });
    m.Part("tool", At(0, 0, 0.76f), [&] {
        m.Sphere(0.16f, kNeon).Glow();
        m.Extrude(BoltOutline(0.17f), 0.05f, kSpark, 0).Turn(0, 90, 0).At(0, 0.26f, 0).Glow().Thin();
    });
    m.Mount("tip", At(0, 0, 0.9f));
}

void Bomber(Builder& m) {
    Bracket(m, kGreen);
    Collar(m, {0, 0, 0.24f}, 0.08f, 0.3f, kSteel);
    m.Part("tool", At(0, 0, 0.62f), [&] {
        m.Sphere(0.28f, kGunmetal);
        m.Torus(0.275f, 0.035f, kYellow).AlongZ().Thin();
        // The rod is centred at 0.3 and 0.14 long, so it starts at 0.23, inside the ball of radius
        // 0.28, and ends within the red knob. The direction must be of unit length for these
        // distances to hold.
        const auto horn = [&](Vec3 direction) {
            m.Cylinder(0.04f, 0.14f, kSteel).Along(direction).At(direction * 0.3f).Thin();
            m.Sphere(0.06f, kRed).At(direction * 0.39f).Thin().Glow(0.4f);
        };
        horn(Vec3::Forward);
        // Five horns 72 degrees apart, leaning about 23 degrees forward from the sides. Before it
        // is normalized the vector is about 1.08 long, which would push them out too far.
        for (int i = 0; i < 5; ++i)
            horn(Vec3{SinDeg(72.f * i), CosDeg(72.f * i), 0.42f}.Normalized());
    });
    m.Mount("tip", At(0, 0, 0.9f));
}

void Flamer(Builder& m) {
    Bracket(m, kIron);
    m.Group(At(0, 0.2f, 0.2f), [&] {
        m.Lathe({{0, -0.32f}, {0.12f, -0.28f}, {0.16f, -0.18f}, {0.16f, 0.18f}, {0.12f, 0.28f}, {0, 0.32f}}, kRed)
            .AlongX();
        m.Cylinder(0.167f, 0.12f, kWhite).AlongX().Thin();
    });
    m.Tube({{0.3f, 0.2f, 0.2f}, {0.38f, 0.08f, 0.32f}, {0.08f, -0.03f, 0.45f}}, 0.035f, kTyre).Thin();
    m.Part("tool", At(0, -0.03f, 0.1f), [&] {
        Collar(m, {0, 0, 0.22f}, 0.09f, 0.44f, kSteel);
        m.Taper(0.11f, 0.18f, 0.24f, kIron).AlongZ().At(0, 0, 0.52f);
        // The outline is drawn standing up, and the two turns together lay it along the nozzle.
        // Their order matters, as swapping them gives another direction.
        m.Group(At(0, 0, 0.84f).Turn(0, 90, 0).Turn(90, 0, 0), [&] {
            m.Extrude(FlameOutline(0.25f), 0.12f, kOrange, 0.03f).Glow().Thin().NoShadow();
            m.Extrude(FlameOutline(0.15f), 0.14f, kSpark, 0).At(0, -0.06f, 0).Glow().Decal();
        });
    });
    m.Mount("tip", At(0, -0.03f, 0.76f));
}

void Dragonbreathe(Builder& m) {
    constexpr Color kScales = Color::Hex(0x7A35E0);
    Bracket(m, kGold);
    m.Loft({{0.08f, 0.17f, -0.1f, 0.17f},
            {0.3f, 0.24f, -0.04f, 0.3f},
            {0.55f, 0.18f, 0.03f, 0.23f},
            {0.85f, 0.14f, 0.08f, 0.24f}},
           kScales);
    m.Sphere({0.12f, 0.1f, 0.24f}, kAlienPink).At(0, -0.03f, 0.5f).Glow().Ink(0);
    m.Mirror([&] {
        m.Tube({{0.14f, 0.24f, 0.3f}, {0.24f, 0.4f, 0.16f}, {0.22f, 0.56f, -0.04f}}, {0.07f, 0.05f, 0}, kGold);
        m.Sphere(0.1f, kSpark).At(0.15f, 0.24f, 0.46f).Glow().Thin();
        m.Sphere({0.028f, 0.07f, 0.028f}, kInk).At(0.21f, 0.26f, 0.515f).Decal();
        m.Tube({{0.06f, 0.27f, 0.56f}, {0.13f, 0.34f, 0.46f}, {0.22f, 0.38f, 0.34f}}, {0.02f, 0.04f, 0}, kAlienPink)
            .Thin();
        m.Sphere(0.04f, kInk).At(0.07f, 0.23f, 0.79f).Decal();
        m.Row(3, {0.15f, 0.06f, 0.54f}, {0.1f, 0.1f, 0.8f},
              [&](Vec3 at) { m.Spike(0.04f, 0.13f, kTooth).Turn(180, 0, 0).At(at).Thin(); });
    });
    // The lower jaw's origin is at its back end, so a pitch swings it as a hinge would. It rests
    // 18 degrees open, and "tip" is mounted outside it and stays put as it moves.
    m.Part("tool", At(0, -0.06f, 0.2f).Turn(18, 0, 0), [&] {
        m.Loft({{0, 0.18f, -0.1f, 0.03f}, {0.3f, 0.16f, -0.09f, 0.01f}, {0.58f, 0.11f, -0.05f, 0.01f}}, kGold);
        m.Mirror([&] { m.Spike(0.04f, 0.13f, kTooth).At(0.07f, 0, 0.52f).Thin(); });
    });
    m.Mount("tip", At(0, -0.03f, 0.8f));
}

} // namespace

const Model& Ram(int id, Side side) {
    // In order of id, counting from 1, so id 3 is Drill. With fewer entries than kRams the rest
    // would be null pointers.
    static constexpr ModelFunction kModels[kRams] = {Saw,     Pusher, Drill,  Shovel,
                                                     Shocker, Bomber, Flamer, Dragonbreathe};
    // Looked up even for the left side, so that an unknown id is refused before the function below
    // uses it as an index.
    const Model& right = ById(kModels, id);
    if (side == Side::Right)
        return right;
    // The id is captured by value, as the drawing may outlast this call, and it is part of the
    // name, as in "ram/left/3", to keep the eight apart.
    return Model::Named("ram/left/" + std::to_string(id),
                        [id](Builder& m) { m.Group(Pose().Scale(-1, 1, 1), [&] { kModels[id - 1](m); }); });
}

} // namespace gm::models::items
