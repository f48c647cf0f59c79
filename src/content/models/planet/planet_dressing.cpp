// What grows and stands on the planet: small things strewn by land, and landmarks placed by hand.

#include <algorithm>

#include "content/kit/model/palette.h"
#include "content/models/planet/planet_ground.h"
#include "content/models/scenery/scenery_models.h"
#include "engine/math/random.h"

namespace gm::models::planet {
namespace {

using namespace palette;

constexpr int kScatterTries = 2600;
constexpr float kRoadClearance = 0.085f; // radians from the road's middle
constexpr float kHighestSeen = 0.9f;     // the camera never sees north of this (a direction's y)

struct Clearing {
    Vec3 Center;
    float Radius; // radians
};

// Where the landmarks stand, so that nothing small grows into them.
using Clearings = std::vector<Clearing>;

bool IsClear(const Clearings& clearings, Vec3 direction, float margin) {
    return std::ranges::none_of(
        clearings, [&](const Clearing& each) { return Distance(each.Center, direction) < each.Radius + margin; });
}

// Stands a model on the ground at `direction`, and keeps `clearing` radians round it free.
void Stand(Builder& m, Clearings& clearings, Vec3 direction, float scale, float yaw, float clearing,
           const Builder::Body& body) {
    clearings.push_back({direction, clearing});
    const float lift = GroundHeight(direction) - kRadius;
    m.Group(OnGround(direction, lift, yaw).Scale(scale), body);
}

void Tree(Builder& m, Color leaves) {
    m.Cylinder(0.16f, 0.7f, kWood).At(0, 0.35f, 0).Sides(6).Ink(0.8f);
    m.Sphere(0.62f, leaves).At(0, 1.05f, 0).Sides(10).Ink(0.8f);
}

void Cactus(Builder& m) {
    m.Cylinder(0.2f, 1.2f, Color::Hex(0x35B04A)).At(0, 0.6f, 0).Sides(7).Ink(0.8f);
    m.Mirror([&] { m.Cylinder(0.13f, 0.45f, Color::Hex(0x35B04A)).At(0.3f, 0.75f, 0).Sides(6).Ink(0.8f); });
}

void Rock(Builder& m) {
    m.Box({1.0f, 0.7f, 0.9f}, Color::Hex(0xE8733A), 0.2f).At(0, 0.3f, 0).Turn(0, 0, 8).Ink(0.8f);
}

void Pine(Builder& m, Color needles) {
    m.Cylinder(0.14f, 0.4f, kWood).At(0, 0.2f, 0).Sides(6).Ink(0.8f);
    m.Cone(0.6f, 1.5f, needles).At(0, 0.35f, 0).Sides(8).Ink(0.8f);
    m.Cone(0.3f, 0.55f, kWhite).At(0, 1.3f, 0).Sides(8).Ink(0.6f);
}

void Peak(Builder& m) {
    m.Cone(1.4f, 2.6f, Color::Hex(0x8EA4DC)).Sides(6).Ink(0.8f);
    m.Cone(0.72f, 1.3f, kWhite).At(0, 1.32f, 0).Sides(6).Ink(0.6f);
}

void Crystal(Builder& m, Color color) {
    m.Spike(0.28f, 1.4f, color).Turn(0, 0, 12).Glow(0.3f).Sides(5).Ink(0.8f);
    m.Spike(0.2f, 0.9f, kAcid).At(0.3f, 0, 0.1f).Turn(0, 0, -25).Glow(0.4f).Sides(5).Ink(0.8f);
}

void House(Builder& m, Color wall, Color roof) {
    m.Box({1.0f, 0.8f, 0.9f}, wall, 0.06f).At(0, 0.4f, 0).Ink(0.8f);
    m.Profile({{-0.62f, 0}, {0.62f, 0}, {0, 0.55f}}, 1.05f, roof, 0.05f).At(0, 0.8f, 0).Ink(0.8f);
    m.Box({0.3f, 0.3f, 0.05f}, kGlass, 0.02f).At(0.22f, 0.45f, 0.46f).Glow(0.3f).Ink(0.5f);
}

// A tall block of flats with lit windows and a flat white roof.
void Tower(Builder& m, Color wall, float height) {
    m.Box({1.5f, height, 1.5f}, wall, 0.08f).At(0, height / 2, 0).Ink(0.9f);
    m.Box({1.7f, 0.22f, 1.7f}, kWhite, 0.06f).At(0, height, 0).Ink(0.8f);
    m.Box({0.55f, 0.35f, 0.55f}, kSteel, 0.05f).At(0.25f, height + 0.28f, 0).Ink(0.8f);
    for (int floor = 0; floor + 1 < static_cast<int>(height / 0.6f); ++floor) {
        for (const float x : {-0.35f, 0.35f})
            m.Box({0.38f, 0.34f, 0.04f}, Color::Hex(0xE8FAFF), 0.02f)
                .At(x, 0.5f + floor * 0.6f, 0.76f)
                .Glow(0.5f)
                .Ink(0);
    }
}

void Town(Builder& m) {
    Tower(m, Color::Hex(0x6FB4FF), 4.2f);
    m.Group(At(1.8f, 0, 0.3f), [&] { Tower(m, Color::Hex(0xFFD27A), 3); });
    m.Group(At(-1.7f, 0, 0.2f), [&] { Tower(m, Color::Hex(0xFF9C8A), 2.6f); });
    m.Group(At(0.6f, 0, 2).Turn(0, 20, 0), [&] { House(m, kCream, kKerb); });
    m.Group(At(-1.2f, 0, 1.9f).Turn(0, -15, 0), [&] { House(m, kPastelPink, kBlue); });
}

void Boat(Builder& m) {
    m.Profile({{-0.9f, 0.3f}, {-0.6f, -0.1f}, {0.6f, -0.1f}, {1.0f, 0.3f}}, 0.6f, kRed, 0.08f).Ink(0.8f);
    m.Profile({{0.05f, 0.35f}, {0.8f, 0.35f}, {0.05f, 1.5f}}, 0.06f, kWhite, 0.02f).Ink(0.7f);
    m.Profile({{-0.1f, 0.35f}, {-0.1f, 1.3f}, {-0.7f, 0.35f}}, 0.06f, kYellow, 0.02f).Ink(0.7f);
}

// Small things, strewn over the land with a density that suits each.
void Scatter(Builder& m, const Clearings& clearings) {
    RandomStream random(11);
    for (int i = 0; i < kScatterTries; ++i) {
        const Vec3 direction = random.OnUnitSphere();
        const float yaw = random.Range(0.f, 360.f);
        const float scale = random.Range(0.8f, 1.25f);
        const float pick = random.Value();
        if (direction.y > kHighestSeen || NearestOnRoad(direction).Distance < kRoadClearance ||
            Dryness(direction) < 0.04f || !IsClear(clearings, direction, 0.03f))
            continue;
        const Land land = LandAt(direction);
        // The meadows grow groves with open glades between them, where a lone tree or a house stands; the other
        // lands are open.
        if (land != Land::Meadow && pick > 0.55f)
            continue;
        if (land == Land::Meadow && Wobble(direction, 6) < 0 && pick > 0.12f)
            continue;
        const float lift = GroundHeight(direction) - kRadius;
        m.Group(OnGround(direction, lift, yaw).Scale(scale), [&] {
            switch (land) {
            case Land::Meadow:
                if (pick < 0.06f)
                    House(m, pick < 0.03f ? kCream : kPastelPink, pick < 0.03f ? kKerb : kBlue);
                else if (pick < 0.3f)
                    Pine(m, Color::Hex(0x2E9A5E));
                else
                    Tree(m, pick < 0.65f ? Color::Hex(0x3FA83A) : Color::Hex(0x7BCB3C));
                break;
            case Land::Desert:
                if (pick < 0.35f)
                    Cactus(m);
                else
                    Rock(m);
                break;
            case Land::Snow:
                // Peaks only in the north, where the camera sees them from the side; seen from above they are flat.
                if (pick < 0.12f && direction.y > 0.3f)
                    Peak(m);
                else
                    Pine(m, Color::Hex(0x1F9E7E));
                break;
            case Land::Alien: Crystal(m, pick < 0.3f ? kAlien : kAlienPink); break;
            }
        });
    }
}

// Big snowy mountains round the north, which rise over the planet's top edge.
void Mountains(Builder& m, Clearings& clearings) {
    RandomStream random(5);
    for (int i = 0; i < 16; ++i) {
        const float longitude = i * 22.5f + random.Range(-6.f, 6.f);
        const float latitude = random.Range(42.f, 62.f);
        const Vec3 direction{CosDeg(latitude) * SinDeg(longitude), SinDeg(latitude),
                             CosDeg(latitude) * CosDeg(longitude)};
        Stand(m, clearings, direction, random.Range(1.6f, 2.4f), random.Range(0.f, 60.f), 0.1f, [&] { Peak(m); });
    }
}

struct Landmark {
    Spot Where;
    float Scale;
    void (*Draw)(Builder&);
};

constexpr Landmark kLandmarks[] = {
    {{3, -0.24f}, 0.75f, Town},
    {{8, -0.22f}, 0.65f, Town},
    {{0, -0.26f}, 0.42f, scenery::Windmill},
    {{5, -0.2f}, 0.36f, scenery::WaterTower},
    {{1, 0.2f}, 0.4f, scenery::Silo},
    {{10, -0.24f}, 0.4f, scenery::Mesa},
    {{13, 0.22f}, 0.36f, scenery::Mesa},
    {{15, -0.22f}, 0.42f, scenery::Mesa},
    {{12, -0.2f}, 0.3f, scenery::OilDerrick},
    {{29, 0.18f}, 0.35f, scenery::AlienSpire},
    {{32, -0.2f}, 0.38f, scenery::AlienSpire},
    {{35, 0.17f}, 0.33f, scenery::AlienSpire},
};

void Landmarks(Builder& m, Clearings& clearings) {
    clearings.push_back({Beside(kCinemaSpot), 0.09f});
    clearings.push_back({Beside(kRocketSpot), 0.16f});
    for (const Landmark& landmark : kLandmarks) {
        // A landmark that would stand in a lake steps further from the road until it is ashore.
        for (int step = 0; step < 5; ++step) {
            const Vec3 direction = Beside({landmark.Where.Stop, landmark.Where.Side * (1 + 0.25f * step)});
            if (Dryness(direction) > 0.05f) {
                Stand(m, clearings, direction, landmark.Scale, 25, 0.1f, [&] { landmark.Draw(m); });
                break;
            }
        }
    }
}

} // namespace

void Dress(Builder& m) {
    Clearings clearings;
    Landmarks(m, clearings);
    Mountains(m, clearings);
    // A boat on every other lake; the lakes are the low, wet spots.
    RandomStream random(8);
    for (int i = 0; i < 60; ++i) {
        const Vec3 direction = random.OnUnitSphere();
        if (direction.y < kHighestSeen && Dryness(direction) < -0.1f && IsClear(clearings, direction, 0.25f))
            Stand(m, clearings, direction, 0.7f, random.Range(0.f, 360.f), 0.05f, [&] { Boat(m); });
    }
    Scatter(m, clearings);
}

void Cloud(Builder& m) {
    struct Puff {
        Vec3 At;
        float Radius;
    };
    static constexpr Puff kPuffs[] = {
        {{0, 0.35f, 0}, 1}, {{1.05f, 0.1f, 0.1f}, 0.72f}, {{-1.1f, 0.05f, 0}, 0.68f}, {{0.45f, 0.75f, -0.2f}, 0.7f}};
    for (const Puff& puff : kPuffs)
        m.Sphere({puff.Radius, puff.Radius * 0.82f, puff.Radius}, kWhite).At(puff.At).Sides(12).Ink(0.6f);
}

void SaucerBeam(Builder& m) {
    m.Taper(2.4f, 0.8f, 5.4f, kWhite).At(0, 2.7f, 0).Sides(16).Ink(0);
}

} // namespace gm::models::planet
