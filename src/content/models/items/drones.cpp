/*
 * Draws the eight drones and picks one by id. Moving pieces such as rotors, turrets, blades,
 * shards and bees are separate named parts, and the points where shots or bombs leave are mounts.
 * A mount placed inside a part moves with it, which is how a turned turret keeps its muzzle at the
 * end of the barrel. Repeated parts get an index in their name through Numbered.
 */
#include "content/models/items/fittings.h"

namespace gm::models::items {
namespace {

// Joins with an underscore, so ("bee", 2) gives "bee_2". The view is copied into a string first
// because a string_view can't be added to with +.
std::string Numbered(std::string_view name, int index) {
    return std::string(name) + "_" + std::to_string(index);
}

// The turret turns about the ball at its origin. The barrel runs along +Z and the muzzle sits at
// its full length, so a longer gun needs no other change.
void PodGun(Builder& m, Vec3 at, float length) {
    m.Part("turret", At(at), [&] {
        m.Sphere(0.085f, kIron).Thin();
        Pipe(m, {}, 0.048f, length, kSteel);
        m.Mount("muzzle", At(0, 0, length));
    });
}

void Gunner(Builder& m) {
    m.finish().Gloss = 1;
    m.Sphere({0.31f, 0.27f, 0.31f}, kWhite);
    m.Torus(0.29f, 0.05f, kOrange).At(0, -0.09f, 0).Thin();
    Lens(m, {0, 0.06f, 0.25f}, 0.16f, kNeon);
    PodGun(m, {0, -0.28f, 0.02f}, 0.36f);
    m.Mirror([&] {
        m.Box({0.24f, 0.07f, 0.11f}, kIron).Turn(0, 0, 12).At(0.35f, 0.09f, 0).Thin();
        DuctedFan(m, "rotor", {0.64f, 0.14f, 0}, 0.23f, kOrange);
    });
}

// A fat little airship.
void Bomber(Builder& m) {
    m.finish().Gloss = 1;
    // Faces are tested in the lathe's own coordinates, where y is the length of the hull before
    // AlongZ lays it down. The limits 0.22 and 0.34 are also two profile heights, so the yellow
    // band fills one row of faces exactly.
    const Paint bands = Paint::ByFace([](Vec3 face) { return face.y > 0.22f && face.y < 0.34f ? kYellow : kGreen; });
    m.Lathe({{0, -0.58f},
             {0.15f, -0.42f},
             {0.29f, -0.12f},
             {0.31f, 0.08f},
             {0.29f, 0.22f},
             {0.24f, 0.34f},
             {0.13f, 0.45f},
             {0, 0.47f}},
            bands)
        .AlongZ();
    Lens(m, {0, 0, 0.43f}, 0.13f, kSpark);
    // Fins go left, up and right. The underside stays free for the bomb rack.
    for (const float roll : {-90.f, 0.f, 90.f})
        m.Profile({{-0.22f, 0.22f}, {-0.48f, 0.38f}, {-0.62f, 0.36f}, {-0.52f, 0.04f}}, 0.05f, kRed).Turn(0, 0, roll);
    m.Mirror([&] {
        m.Box({0.26f, 0.05f, 0.16f}, kIron).At(0.38f, 0.03f, 0.06f).Thin();
        m.Taper(0.06f, 0.085f, 0.18f, kYellow).At(0.53f, 0.07f, 0.06f).Thin();
        Propeller(m, "rotor", {0.53f, 0.18f, 0.06f}, 0.22f, kWhite);
    });
    m.Part("rack", At(0, -0.3f, 0.03f), [&] {
        m.Box({0.2f, 0.1f, 0.26f}, kIron).Thin();
        m.Mirror([&] {
            m.Tube({{0.06f, 0, 0}, {0.21f, -0.12f, 0}, {0.14f, -0.3f, 0}}, {0.04f, 0.04f, 0.01f}, kSteel).Thin();
        });
        // Inside the rack part, so the bomb follows the rack. In the drone's space the point is at
        // -0.3 - 0.26 = -0.56, within reach of the claws.
        m.Mount("bomb", At(0, -0.26f, 0));
    });
}

void SawDrone(Builder& m) {
    m.finish().Gloss = 1;
    m.Dome({0.3f, 0.32f, 0.3f}, kRed).At(0, -0.03f, 0);
    Lens(m, {0, 0.11f, 0.23f}, 0.115f, kSpark);
    m.Box({0.3f, 0.05f, 0.12f}, kTyre).Turn(20, 0, 0).At(0, 0.22f, 0.23f).Thin();
    m.Cylinder(0.035f, 0.16f, kIron).At(0, 0.34f, 0).Thin();
    Propeller(m, "rotor", {0, 0.43f, 0}, 0.3f, kYellow);
    // Kept apart from "rotor" so that the saw and the propeller can spin independently.
    m.Part("blade", At(0, -0.08f, 0), [&] { SawBlade(m, 0.62f, kIron, 14); });
}

void MiniUfo(Builder& m) {
    m.finish().Gloss = 1;
    m.Dome({0.24f, 0.26f, 0.24f}, kGlass).At(0, 0.08f, 0).Glow(0.4f);
    m.Tube({{0, 0.3f, 0}, {0, 0.45f, -0.04f}}, 0.015f, kIron).Thin();
    m.Sphere(0.045f, kRed).At(0, 0.47f, -0.04f).Glow().Thin();
    // The hull itself is the rotor: disc, edge ring and lamps turn together under a dome that
    // stays still.
    m.Part("rotor", {}, [&] {
        m.Lathe({{0, -0.15f}, {0.24f, -0.14f}, {0.52f, -0.03f}, {0.52f, 0.02f}, {0.26f, 0.12f}, {0, 0.12f}},
                Paint::Split(kIron, kSilver, -0.03f));
        m.Torus(0.52f, 0.04f, kTeal).Thin();
        m.Around(6, [&] { m.Dome({0.055f, 0.06f, 0.055f}, kSpark).At(0, 0.06f, 0.38f).Glow().Thin(); });
    });
    m.Taper(0.05f, 0.13f, 0.12f, kTeal).At(0, -0.19f, 0).Thin();
    m.Sphere(0.07f, kNeon).At(0, -0.27f, 0).Glow().Thin();
    m.Mount("muzzle", At(0, -0.27f, 0.1f));
}

// A crystal in a cloud of loose plates.
void Polymorph(Builder& m) {
    constexpr int kShards = 6;
    m.finish().Gloss = 1;
    m.Part("core", {}, [&] {
        m.Lathe({{0, -0.36f}, {0.23f, -0.08f}, {0.23f, 0.08f}, {0, 0.36f}},
                Paint::Gradient(kAlienPink, kPastelPink, -0.2f, 0.4f))
            .Sides(6)
            .Faceted()
            .Glow(0.5f);
        Lens(m, {0, 0, 0.2f}, 0.1f, kWhite);
    });
    for (int i = 0; i < kShards; ++i) {
        // Even shards tilt up and are teal, odd ones tilt down and are white. Shard 0 stands at 60
        // degrees and shard 5 at 360, so the six go once around the core, alternating high and
        // low.
        const bool isUpper = i % 2 == 0;
        m.Group(Turn(isUpper ? -24 : 24, 60.f * i + 60, 0), [&] {
            m.Part(Numbered("shard", i), At(0, 0, 0.42f), [&] {
                m.Lathe({{0, -0.04f}, {0.17f, 0}, {0, 0.2f}}, isUpper ? kTeal : kWhite).Sides(3).Faceted().AlongZ();
            });
        });
    }
}

void Gunship(Builder& m) {
    m.finish().Gloss = 1;
    // Rows run from tail to nose as z, half width, lowest y and highest y.
    m.Loft({{-0.5f, 0.08f, 0, 0.14f},
            {-0.2f, 0.22f, -0.16f, 0.2f},
            {0.22f, 0.24f, -0.18f, 0.18f},
            {0.48f, 0.12f, -0.12f, 0.04f}},
           kBlue);
    m.Sphere({0.17f, 0.13f, 0.22f}, kSpark).At(0, 0.12f, 0.2f).Glow(0.6f).Thin();
    m.Profile({{-0.25f, 0.15f}, {-0.46f, 0.4f}, {-0.58f, 0.4f}, {-0.5f, 0.1f}}, 0.05f, kYellow);
    m.Mirror([&] {
        m.Box({0.36f, 0.07f, 0.3f}, kWhite).At(0.34f, 0, -0.04f);
        // Front and back fans have different names because Mirror already repeats each of them on
        // the other side.
        DuctedFan(m, "rotor_front", {0.62f, 0.08f, 0.16f}, 0.18f, kYellow);
        DuctedFan(m, "rotor_back", {0.52f, 0.08f, -0.3f}, 0.18f, kYellow);
        PodGun(m, {0.32f, -0.13f, 0.05f}, 0.44f);
    });
}

void Bee(Builder& m) {
    // Dark faces are the tail below -0.13 and a band where y + 0.01 is within 0.04 of zero, from
    // -0.05 to 0.03. Those are heights in the profile, so stripes end on edges. Moving a profile
    // point means moving its limit too.
    const Paint stripes =
        Paint::ByFace([](Vec3 face) { return face.y < -0.13f || std::abs(face.y + 0.01f) < 0.04f ? kTyre : kYellow; });
    m.Lathe({{0, -0.24f}, {0.08f, -0.13f}, {0.125f, -0.05f}, {0.135f, 0.03f}, {0.11f, 0.12f}, {0, 0.17f}}, stripes)
        .AlongZ();
    Lens(m, {0, 0.01f, 0.14f}, 0.075f, kNeon);
    m.Mirror(
        [&] { m.Sphere({0.13f, 0.02f, 0.07f}, kWhite).Turn(0, 20, 28).At(0.15f, 0.15f, -0.02f).Glow(0.5f).Thin(); });
}

void Swarm(Builder& m) {
    constexpr Vec3 kFormation[] = {{0, -0.12f, 0.36f}, {0.44f, 0.06f, 0}, {-0.44f, 0.06f, 0}, {0, 0.3f, -0.3f}};
    m.finish().Gloss = 1;
    // ssize gives a signed count, which compares cleanly with the int index.
    for (int i = 0; i < std::ssize(kFormation); ++i) {
        m.Part(Numbered("bee", i), At(kFormation[i]).Scale(1.15f), [&] {
            Bee(m);
            // Numbered like its bee, so the two can be paired. The part's scale applies to the
            // mount as well, which puts the muzzle 0.22 × 1.15 = 0.253 ahead of the bee's centre.
            m.Mount(Numbered("muzzle", i), At(0, 0, 0.22f));
        });
    }
}

// A crab with a blade for each claw.
void TwinSaw(Builder& m) {
    m.finish().Gloss = 1;
    m.Box({0.5f, 0.28f, 0.42f}, kAlien, 0.11f).At(0, 0, -0.1f);
    m.Cylinder(0.05f, 0.14f, kIron).At(0, 0.18f, -0.16f).Thin();
    DuctedFan(m, "rotor", {0, 0.28f, -0.16f}, 0.22f, kAcid);
    m.Mirror([&] {
        Lens(m, {0.115f, 0.02f, 0.11f}, 0.09f, kAcid);
        m.Tube({{0.22f, 0, -0.12f}, {0.46f, 0.1f, -0.04f}, {0.48f, -0.06f, 0.26f}}, 0.05f, kIron);
        // Hangs just below the end of the arm, so the two have to move together.
        m.Part("blade", At(0.48f, -0.12f, 0.28f), [&] { SawBlade(m, 0.37f, kAlien, 9); });
    });
}

} // namespace

const Model& Drone(int id) {
    // The order of this table sets the drone ids. The fixed size makes an extra entry a compile
    // error, but a missing one would leave a null function at the end.
    static constexpr ModelFunction kModels[kDrones] = {Gunner,    Bomber,  SawDrone, MiniUfo,
                                                       Polymorph, Gunship, Swarm,    TwinSaw};
    return ById(kModels, id);
}

} // namespace gm::models::items
