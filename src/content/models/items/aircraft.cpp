/*
 * Draws the flying machines: a rocket stacked from five sections, two helicopters, a saucer and a
 * cocoon. One section table feeds both the complete rocket and its single numbered parts, so a
 * section has the same shape in either. The helicopters share MainRotor and TailRotor. Whatever
 * has to move apart from the rest is drawn inside a named Part around its own pivot, and Mount
 * marks the points where something else attaches.
 */
#include "content/models/items/fittings.h"

namespace gm::models::items {
namespace {

// The rocket's sections are drawn about their own middles.

void RocketEngine(Builder& m) {
    // Lathe points are {radius, height}, and starting and ending at radius 0 closes the solid.
    // Here the centre lies 0.2 above the rim at -0.7, which hollows the underside into a bell.
    m.Lathe({{0, -0.5f}, {0.95f, -0.7f}, {0.86f, -0.3f}, {0.5f, 0.1f}, {0, 0.1f}}, kIron);
    m.Torus(0.94f, 0.08f, kOrange).At(0, -0.68f, 0);
    m.Taper(0.85f, 1.1f, 0.6f, kSteel).At(0, 0.4f, 0);
    m.Disc(0.8f, kOrange).At(0, 0.71f, 0).Glow();
    m.Around(4, [&] { m.Tube({{0, 0.45f, 0.95f}, {0, 0.05f, 1.08f}, {0, -0.3f, 0.84f}}, 0.09f, kBrass).Thin(); });
}

void RocketFins(Builder& m) {
    m.Taper(1.12f, 1.42f, 1, kRed).At(0, 0.4f, 0);
    m.Around(4, [&] {
        // The 45 degree turn puts the fins between the engine's four brass pipes, which stand on
        // the axes.
        m.Group(Turn(0, 45, 0), [&] {
            m.Profile({{1.35f, 1.3f}, {2.2f, 0.4f}, {2.55f, -0.6f}, {2.5f, -1.4f}, {1.9f, -0.55f}, {1.05f, -0.05f}},
                      0.3f, kRed);
            m.Sphere({0.24f, 0.42f, 0.24f}, kYellow).At(0, -1.1f, 2.5f);
        });
    });
}

void RocketTank(Builder& m) {
    m.Lathe({{0, -0.9f}, {1.42f, -0.9f}, {1.54f, -0.3f}, {1.58f, 0.3f}, {1.56f, 0.9f}, {0, 0.9f}}, kWhite);
    // Raised 0.01 above the tank's flat top at 0.9, because two faces in one plane would flicker.
    m.Disc(1.25f, kIron).At(0, 0.91f, 0);
    m.Torus(1.55f, 0.09f, kRed).At(0, 0.86f, 0).Thin();
    m.Extrude(CardOutline(0.8f, 1, 0.2f), 0.3f, kBlue).At(0, 0, 1.48f).Thin();
    // Same centre as the blue card but 0.04 deeper, so the flame stands 0.02 proud of it.
    m.Extrude(FlameOutline(0.36f), 0.34f, kSpark, 0).At(0, 0, 1.48f).Glow().Decal();
    m.Mirror([&] {
        m.Lathe({{0, -0.7f}, {0.3f, -0.6f}, {0.33f, 0.4f}, {0.2f, 0.7f}, {0, 0.8f}}, Paint::Split(kSteel, kBlue, 0.4f))
            .At(1.68f, 0, 0);
    });
}

void RocketCabin(Builder& m) {
    m.Lathe({{0, -0.95f}, {1.56f, -0.95f}, {1.5f, -0.3f}, {1.36f, 0.35f}, {1.14f, 0.95f}, {0, 0.95f}}, kWhite);
    m.Around(12, [&] { m.Sphere(0.07f, kSteel).At(0, -0.76f, 1.54f).Thin().FineOnly(); });
    m.Mirror([&] { m.Dome({0.3f, 0.16f, 0.3f}, kGlass).AlongX().At(1.42f, 0.05f, 0).Glow(0.7f); });
    m.Disc(0.9f, kIron).At(0, 0.96f, 0);
    // The wall behind the window goes from radius 1.5 to 1.36 over a height of 0.65, a lean of
    // about 12 degrees, and the window is tilted back to match.
    m.Group(At(0, 0, 1.42f).Turn(-12, 0, 0), [&] {
        m.Torus(0.58f, 0.15f, kYellow).AlongZ();
        m.Dome({0.56f, 0.26f, 0.56f}, kGlass).AlongZ().Glow(0.7f).Ink(0);
    });
}

void RocketNose(Builder& m) {
    m.Lathe({{0, -0.8f}, {1.14f, -0.8f}, {0.88f, -0.25f}, {0.52f, 0.3f}, {0.14f, 0.72f}, {0, 0.78f}}, kRed);
    m.Torus(1.13f, 0.08f, kYellow).At(0, -0.78f, 0).Thin();
    m.Cylinder(0.05f, 0.4f, kSteel).At(0, 0.9f, 0).Thin();
    m.Sphere(0.14f, kSpark).At(0, 1.14f, 0).Glow();
}

// Height is where the section's middle sits in the complete rocket. RocketPart uses Draw alone, so
// a loose part stays centred on its origin.
struct RocketSection {
    std::string_view Name;
    ModelFunction Draw;
    float Height;
};

// The order fixes the part numbers, with id 1 as the engine. Heights make the sections meet: the
// tank ends at 3.35 + 0.9 = 4.25, where the cabin starts at 5.2 - 0.95, and the cabin ends at
// 6.15, where the nose starts at 6.95 - 0.8. Changing the length of one section means moving those
// above it.
constexpr RocketSection kSections[kRocketParts] = {{"engine", RocketEngine, 0.8f},
                                                   {"fins", RocketFins, 1.55f},
                                                   {"tank", RocketTank, 3.35f},
                                                   {"cabin", RocketCabin, 5.2f},
                                                   {"nose", RocketNose, 6.95f}};

// The mast is drawn outside the "rotor" part, so turning that part spins the hub and blades and
// leaves the mast still.
void MainRotor(Builder& m, Vec3 at, int blades, float radius, Color tips) {
    m.Taper(0.22f, 0.1f, 0.45f, kIron).At(at - Vec3{0, 0.22f, 0});
    m.Part("rotor", At(at), [&] {
        m.Dome({0.24f, 0.18f, 0.24f}, tips);
        m.Around(blades, [&] {
            // The offset is turned by the same 30 degrees as the box, which keeps the blade
            // pointing straight out from the hub. White covers 0.02 to 0.82 of the radius and the
            // tip 0.8 to 1, and the slightly thicker tip hides the overlap.
            m.Box({0.32f, 0.06f, radius * 0.8f}, kWhite)
                .Turn(0, 30, 0)
                .At(Quat::Euler(0, 30, 0) * Vec3{0, 0, radius * 0.42f});
            m.Box({0.34f, 0.07f, radius * 0.2f}, tips)
                .Turn(0, 30, 0)
                .At(Quat::Euler(0, 30, 0) * Vec3{0, 0, radius * 0.9f});
        });
    });
}

void TailRotor(Builder& m, Vec3 at) {
    m.Part("tail_rotor", At(at), [&] {
        // Two bars through the hub, a quarter turn apart, make four blades.
        for (const float pitch : {30.f, 120.f})
            m.Box({0.04f, 0.95f, 0.15f}, kWhite).Turn(pitch, 0, 0).Thin();
        m.Cylinder(0.08f, 0.2f, kIron).AlongX().Thin();
    });
}

} // namespace

void Rocket(Builder& m) {
    m.finish().Gloss = 1;
    for (const RocketSection& section : kSections)
        m.Part(section.Name, At(0, section.Height, 0), [&] { section.Draw(m); });
    // Turned so that the mount's +Z points up the rocket, the direction of flight, as it does on
    // the homing rocket.
    m.Mount("exhaust", At(0, 0.1f, 0).Turn(-90, 0, 0));
}

const Model& RocketPart(int id) {
    // Ids run from 1 to kRocketParts. Id 0 becomes -1, which converts to a huge index, so at()
    // throws std::out_of_range for it just as for an id that is too large.
    const RocketSection section = std::to_array(kSections).at(id - 1);
    // The drawing function is copied into the lambda, which therefore doesn't depend on the local
    // section. Gloss is set again because Rocket, which sets it for the full stack, isn't involved
    // here.
    return Model::Named("rocket/" + std::to_string(id), [draw = section.Draw](Builder& m) {
        m.finish().Gloss = 1;
        draw(m);
    });
}

void Helicopter(Builder& m) {
    m.finish().Gloss = 1;
    // Cross-sections from tail to nose, as z, half width, lowest y and highest y. They have to
    // stay in order of z.
    m.Loft({{-3.3f, 0.12f, 1.6f, 1.88f},
            {-1.5f, 0.34f, 1.2f, 1.95f},
            {-0.9f, 0.78f, 0.62f, 2.12f},
            {-0.1f, 0.95f, 0.45f, 2.2f},
            {0.8f, 0.9f, 0.45f, 1.9f},
            {1.45f, 0.62f, 0.58f, 1.42f},
            {1.72f, 0.24f, 0.82f, 1.14f}},
           kRed, 2.4f);
    m.Sphere({0.78f, 0.66f, 0.92f}, kGlass).At(0, 1.46f, 0.68f).Glow(0.4f);
    m.Box({0.8f, 0.4f, 1.3f}, kWhite, 0.17f).At(0, 2.18f, -0.45f);
    m.Profile({{-2.8f, 1.75f}, {-3.25f, 2.65f}, {-3.6f, 2.65f}, {-3.35f, 1.65f}}, 0.13f, kYellow);
    m.Box({1.3f, 0.08f, 0.36f}, kYellow).At(0, 1.72f, -2.55f);
    m.Sphere(0.14f, kSpark).At(0, 0.98f, 1.7f).Glow().Thin();
    m.Mirror([&] {
        m.Cylinder(0.36f, 0.12f, kWhite).AlongX().At(0.89f, 1.25f, -0.35f).Thin();
        m.Extrude(StarOutline(5, 0.28f, 0.13f), 0.14f, kBlue, 0).Turn(0, 90, 0).At(0.89f, 1.25f, -0.35f).Decal();
        m.Tube({{0.82f, 0.09f, -1}, {0.82f, 0.09f, 0.1f}, {0.82f, 0.09f, 1}, {0.82f, 0.32f, 1.4f}}, 0.085f, kIron);
        for (const float z : {-0.5f, 0.65f})
            m.Tube({{0.5f, 0.7f, z}, {0.82f, 0.1f, z}}, 0.06f, kSteel).Thin();
    });
    m.Taper(0.42f, 0.2f, 0.24f, kYellow).At(0, 0.38f, 0);
    MainRotor(m, {0, 2.75f, -0.2f}, 4, 2.8f, kRed);
    // Shifted sideways to clear the tail fin, whose half thickness is 0.065.
    TailRotor(m, {0.17f, 2.2f, -3.25f});
    m.Mount("hook", At(0, -0.9f, 0));
}

// A bubble with a face, on floats.
void FriendCopter(Builder& m) {
    m.finish().Gloss = 1;
    m.Sphere({0.98f, 0.88f, 1.12f}, kYellow).At(0, 1.3f, 0);
    m.Sphere({0.8f, 0.56f, 0.7f}, kGlass).At(0, 1.58f, 0.46f).Glow(0.4f);
    m.Tube({{0, 1.35f, -0.8f}, {0, 1.45f, -1.8f}, {0, 1.85f, -2.5f}}, {0.34f, 0.17f, 0.13f}, kTeal);
    m.Torus(0.56f, 0.1f, kYellow).AlongX().At(0, 2.1f, -2.9f);
    m.Torus(0.26f, 0.045f, kInk, 130).AlongZ().At(0, 1.18f, 1.07f).Ink(0);
    m.Mirror([&] {
        m.Sphere({0.22f, 0.26f, 0.14f}, kWhite).At(0.27f, 1.62f, 1.07f).Glow(0.6f).Thin();
        m.Sphere({0.1f, 0.13f, 0.06f}, kInk).At(0.25f, 1.6f, 1.18f).Decal();
        m.Sphere({0.27f, 0.24f, 1.1f}, kTeal).At(0.85f, 0.24f, 0.1f);
        for (const float z : {-0.35f, 0.5f})
            m.Tube({{0.5f, 0.8f, z}, {0.85f, 0.35f, z}}, 0.06f, kSteel).Thin();
    });
    MainRotor(m, {0, 2.58f, -0.1f}, 3, 2.2f, kTeal);
    // Shares its centre with the yellow ring, so the blades turn inside it.
    TailRotor(m, {0, 2.1f, -2.9f});
    m.Mount("hook", At(0, 1.2f, 0));
}

void Saucer(Builder& m) {
    m.finish().Gloss = 1;
    // Lights and edge ring belong to this part and turn with the hull, while the dome, eye and
    // aerial stay still.
    m.Part("rim", {}, [&] {
        m.Lathe({{0, -0.6f}, {1.1f, -0.6f}, {2.4f, -0.06f}, {2.4f, 0.1f}, {1.2f, 0.58f}, {0, 0.6f}},
                Paint::Split(Color::Hex(0x4A1A99), kAlien, 0));
        m.Torus(2.4f, 0.15f, kAlienPink);
        m.Around(10, [&] { m.Sphere(0.19f, kAcid).At(0, 0.34f, 1.86f).Glow().Thin(); });
    });
    m.Torus(1.2f, 0.12f, kSteel).At(0, 0.58f, 0);
    m.Dome({1.14f, 1.26f, 1.14f}, Color::Hex(0xA8FFD0)).At(0, 0.54f, 0).Glow(0.4f);
    SlitEye(m, {0, 1.12f, 0.72f}, 0.55f, Color::Hex(0xF4FF9C), kAlien);
    m.Cylinder(0.06f, 0.6f, kInk).At(0, 2.05f, 0).Thin();
    m.Sphere(0.17f, kAlienPink).At(0, 2.4f, 0).Glow();
    m.Dome({0.8f, 0.3f, 0.8f}, kAcid).Turn(180, 0, 0).At(0, -0.58f, 0).Glow();
    // A quarter turn about X points the mount's +Z straight down.
    m.Mount("beam", At(0, -0.8f, 0).Turn(90, 0, 0));
}

void Cocoon(Builder& m) {
    constexpr int kPetals = 6;
    m.finish().Gloss = 1;
    m.Part("base", {}, [&] {
        m.Dome({1.15f, 0.2f, 1.15f}, Color::Hex(0x6A24C9));
        m.Around(3, [&] { m.Dome({0.2f, 0.24f, 0.2f}, kAlienPink).At(0.95f, 0.05f, 0).Glow(0.5f).Thin(); });
    });
    m.Part("pod", At(0, 0.1f, 0), [&] {
        m.Sphere({0.7f, 0.95f, 0.7f}, Paint::Gradient(Color::Hex(0x5FD82A), Color::Hex(0xD8FF5C), -0.6f, 0.7f))
            .At(0, 0.85f, 0)
            .Glow(0.6f);
    });
    // A loop instead of Around, since the petals need names of their own, "petal_0" to "petal_5".
    // The float in 360.f keeps the division from truncating if the petal count stops dividing 360.
    for (int i = 0; i < kPetals; ++i) {
        m.Group(Turn(0, 360.f * i / kPetals, 0), [&] {
            m.Tube({{0, 0.25f, 0.6f}, {0.08f, 0.1f, 1.05f}, {-0.05f, 0.04f, 1.45f}}, {0.22f, 0.14f, 0}, kAlien);
            // The curved root above stays outside the part, so a petal swings about its lower end
            // while the root keeps still.
            m.Part("petal_" + std::to_string(i), At(0, 0.2f, 0.55f), [&] {
                // Drawn closed: the tip leans back towards the axis and reaches y = 2.15, above
                // the pod's top at 0.1 + 0.85 + 0.95 = 1.9.
                m.Tube({{}, {0, 0.75f, 0.18f}, {0, 1.45f, -0.1f}, {0, 1.95f, -0.16f}}, {0.22f, 0.15f, 0.11f, 0},
                       kAlien);
            });
        });
    }
}

} // namespace gm::models::items
