#include "content/models/planet/planet.h"

#include <algorithm>
#include <vector>

#include "content/kit/model/builder.h"
#include "content/kit/model/palette.h"
#include "engine/math/random.h"
#include "engine/math/scalar.h"

namespace gm::models::planet {
namespace {

using namespace palette;

constexpr float kStepDegrees = 18; // arc between two stops
constexpr float kFirstLatitude = 12;
constexpr float kLastLatitude = 76;
constexpr int kSamplesPerStop = 8;
constexpr float kRoadWidth = 1.25f;
constexpr float kVergeWidth = 1.9f;
constexpr int kGridCells = 40; // per face of the cube the ground is cut from

struct Stop {
    float Latitude, Longitude;
};

std::vector<Stop> MakeStops() {
    std::vector<Stop> stops;
    float longitude = 205;
    for (int i = 0; i < kLevelCount; ++i) {
        const float latitude = kFirstLatitude + (kLastLatitude - kFirstLatitude) * i / (kLevelCount - 1);
        stops.push_back({latitude, longitude});
        longitude -= kStepDegrees / CosDeg(latitude);
    }
    return stops;
}

const std::vector<Stop>& Stops() {
    static const std::vector<Stop> stops = MakeStops();
    return stops;
}

// Latitudes count toward the pole that the road winds to, which is the south one.
Vec3 FromAngles(float latitude, float longitude) {
    return {CosDeg(latitude) * SinDeg(longitude), -SinDeg(latitude), CosDeg(latitude) * CosDeg(longitude)};
}

// 1 at the road's pole, -1 at the other.
float Poleward(Vec3 direction) {
    return -direction.y;
}

// The road as a dense line of unit vectors, a little before the first stop and after the last.
const std::vector<Vec3>& RoadLine() {
    static const std::vector<Vec3> line = [] {
        std::vector<Vec3> points;
        const std::vector<Stop>& stops = Stops();
        for (int i = 0; i + 1 < kLevelCount; ++i) {
            for (int s = 0; s < kSamplesPerStop; ++s) {
                const float t = static_cast<float>(s) / kSamplesPerStop;
                const float lat = Lerp(stops[i].Latitude, stops[i + 1].Latitude, t);
                const float lon = Lerp(stops[i].Longitude, stops[i + 1].Longitude, t);
                // A gentle swing keeps the road from running as a ruler.
                points.push_back(FromAngles(lat + 2.2f * SinDeg(t * 360), lon));
            }
        }
        points.push_back(StopDirection(kLevelCount - 1));
        return points;
    }();
    return line;
}

struct Nearest {
    int Stop = 0;
    float Distance = 9; // radians
};

Nearest NearestOnRoad(Vec3 direction) {
    const std::vector<Vec3>& line = RoadLine();
    Nearest best;
    for (size_t i = 0; i < line.size(); ++i) {
        const float d = Distance(direction, line[i]);
        if (d < best.Distance)
            best = {static_cast<int>(i) / kSamplesPerStop, d};
    }
    return best;
}

// A smooth, repeatable wobble in about -1..1, for coasts and patches.
float Wobble(Vec3 v, float scale) {
    return 0.5f * std::sin(v.x * scale * 1.7f + 1.3f) * std::cos(v.y * scale * 2.1f - 0.4f) +
           0.5f * std::sin(v.z * scale * 2.3f + v.x * scale * 0.9f);
}

// Above 0 is dry ground; the road and its verges are always dry.
float Dryness(Vec3 direction) {
    const float fromRoad = NearestOnRoad(direction).Distance;
    const float sea = 0.26f - fromRoad + 0.1f * Wobble(direction, 6) - 0.35f * std::max(0.f, -Poleward(direction));
    return std::max(sea, 0.11f - fromRoad);
}

Color LandColor(Land land, float patch) {
    struct Shades {
        Color Low, High;
    };
    static constexpr Shades kShades[] = {
        {Color::Hex(0x62C636), Color::Hex(0x9CE044)},
        {Color::Hex(0xFFB04A), Color::Hex(0xFFD070)},
        {Color::Hex(0xD2E6FF), Color::Hex(0xFFFFFF)},
        {Color::Hex(0x7434D0), Color::Hex(0xA456F0)},
    };
    const Shades& shades = kShades[static_cast<int>(land)];
    return Lerp(shades.Low, shades.High, patch > 0.15f ? 0.42f : patch < -0.35f ? 0.f : 0.21f);
}

Color GroundColor(Vec3 point) {
    const Vec3 direction = point.Normalized();
    const float dry = Dryness(direction);
    if (dry < -0.07f)
        return Color::Hex(0x2398EE);
    if (dry < -0.025f)
        return Color::Hex(0x2CB8F5);
    if (dry < 0)
        return Color::Hex(0x4FDCF0);
    if (dry < 0.02f)
        return Color::Hex(0xFFE6A0);
    const int stop = NearestOnRoad(direction).Stop;
    return LandColor(Poleward(direction) > 0.97f ? Land::Snow : LandOf(stop), Wobble(direction, 4));
}

float GroundHeight(Vec3 direction) {
    const float dry = Dryness(direction);
    return kRadius - 0.55f + 0.55f * SmoothStep(-0.03f, 0.02f, dry);
}

// The ground, cut from a cube blown up into a sphere so that its cells are near equal.
Surface GroundSurface() {
    Surface surface;
    surface.CreaseAngle = 80;
    const Vec3 axes[6][3] = {{Vec3::Right, Vec3::Up, Vec3::Forward}, {Vec3::Left, Vec3::Up, Vec3::Back},
                             {Vec3::Up, Vec3::Forward, Vec3::Right}, {Vec3::Down, Vec3::Back, Vec3::Right},
                             {Vec3::Forward, Vec3::Up, Vec3::Left},  {Vec3::Back, Vec3::Up, Vec3::Right}};
    for (const auto& [normal, up, side] : axes) {
        std::vector<int> ids;
        for (int y = 0; y <= kGridCells; ++y) {
            for (int x = 0; x <= kGridCells; ++x) {
                const float u = 2.f * x / kGridCells - 1;
                const float v = 2.f * y / kGridCells - 1;
                const Vec3 direction = (normal + side * u + up * v).Normalized();
                ids.push_back(surface.AddPoint(direction * GroundHeight(direction)));
            }
        }
        const int row = kGridCells + 1;
        for (int y = 0; y < kGridCells; ++y) {
            for (int x = 0; x < kGridCells; ++x) {
                const int a = ids[y * row + x];
                surface.AddFace({a, ids[(y + 1) * row + x], ids[(y + 1) * row + x + 1], ids[y * row + x + 1]});
            }
        }
    }
    return surface;
}

// A flat band that follows the road at a height above the ground, from sample `from` to `to`.
Surface Band(float width, float lift, int from, int to) {
    Surface surface;
    const std::vector<Vec3>& line = RoadLine();
    std::vector<std::pair<int, int>> edges;
    for (int i = std::max(from, 0); i <= std::min(to, static_cast<int>(line.size()) - 1); ++i) {
        const Vec3 here = line[i];
        const Vec3 along = line[std::min<size_t>(i + 1, line.size() - 1)] - line[std::max(i - 1, 0)];
        const Vec3 across = Cross(along, here).Normalized() * (width / 2 / kRadius);
        const float height = kRadius + lift;
        edges.emplace_back(surface.AddPoint((here - across).Normalized() * height),
                           surface.AddPoint((here + across).Normalized() * height));
    }
    for (size_t i = 0; i + 1 < edges.size(); ++i)
        surface.AddFace({edges[i].first, edges[i].second, edges[i + 1].second, edges[i + 1].first}, true);
    return surface;
}

void Roads(Builder& m) {
    const int last = static_cast<int>(RoadLine().size()) - 1;
    m.Custom([](const Cut&) { return Band(kVergeWidth, 0.04f, 0, static_cast<int>(RoadLine().size()) - 1); }, kVerge)
        .Decal();
    m.Custom([](const Cut&) { return Band(kRoadWidth, 0.08f, 0, static_cast<int>(RoadLine().size()) - 1); }, kRoad)
        .Decal();
    for (int i = 1; i < last; i += 3) {
        m.Custom([i](const Cut&) { return Band(0.14f, 0.11f, i, i + 1); }, Color::Hex(0xFFD83A)).Decal();
    }
}

void Tree(Builder& m, Color leaves) {
    m.Cylinder(0.16f, 0.7f, kWood).At(0, 0.35f, 0).Ink(0.8f);
    m.Sphere(0.62f, leaves).At(0, 1.05f, 0).Ink(0.8f);
}

void Cactus(Builder& m) {
    m.Cylinder(0.2f, 1.2f, Color::Hex(0x3DAA3A)).At(0, 0.6f, 0).Ink(0.8f);
    m.Mirror([&] { m.Cylinder(0.13f, 0.45f, Color::Hex(0x3DAA3A)).At(0.3f, 0.75f, 0).Ink(0.8f); });
}

void Mesa(Builder& m) {
    m.Box({1.1f, 0.8f, 1.0f}, Color::Hex(0xF07A3A), 0.15f).At(0, 0.4f, 0).Ink(0.8f);
}

void Pine(Builder& m) {
    m.Cylinder(0.14f, 0.4f, kWood).At(0, 0.2f, 0).Ink(0.8f);
    m.Cone(0.6f, 1.5f, Color::Hex(0x2E8A5E)).At(0, 0.35f, 0).Ink(0.8f);
    m.Cone(0.3f, 0.55f, kWhite).At(0, 1.3f, 0).Ink(0.6f);
}

void Peak(Builder& m) {
    m.Cone(1.4f, 2.6f, Color::Hex(0xC9D6EA)).Ink(0.8f);
    m.Cone(0.6f, 1.1f, kWhite).At(0, 1.55f, 0).Ink(0.6f);
}

void Crystal(Builder& m, Color color) {
    m.Spike(0.28f, 1.4f, color).Turn(0, 0, 12).Glow(0.3f).Ink(0.8f);
    m.Spike(0.2f, 0.9f, Lighter(color)).At(0.3f, 0, 0.1f).Turn(0, 0, -25).Glow(0.3f).Ink(0.8f);
}

void House(Builder& m, Color wall, Color roof) {
    m.Box({1.0f, 0.8f, 0.9f}, wall, 0.06f).At(0, 0.4f, 0).Ink(0.8f);
    m.Profile({{-0.62f, 0}, {0.62f, 0}, {0, 0.55f}}, 1.05f, roof, 0.05f).At(0, 0.8f, 0).Ink(0.8f);
}

// Scenery for each land, away from the road and the water.
void Scenery(Builder& m) {
    RandomStream random(11);
    for (int i = 0; i < 900; ++i) {
        const Vec3 direction = random.OnUnitSphere();
        if (Poleward(direction) < -0.15f)
            continue;
        const Nearest nearest = NearestOnRoad(direction);
        if (nearest.Distance < 0.075f || Dryness(direction) < 0.04f)
            continue;
        const float yaw = random.Range(0.f, 360.f);
        const float lift = GroundHeight(direction) - kRadius;
        const float pick = random.Value();
        m.Group(OnGround(direction, lift, yaw).Scale(random.Range(0.8f, 1.25f)), [&] {
            switch (Poleward(direction) > 0.97f ? Land::Snow : LandOf(nearest.Stop)) {
            case Land::Meadow:
                if (pick < 0.12f)
                    House(m, pick < 0.06f ? kCream : kPastelPink, pick < 0.06f ? kKerb : kBlue);
                else
                    Tree(m, pick < 0.6f ? Color::Hex(0x3FA83A) : Color::Hex(0x7BCB3C));
                break;
            case Land::Desert:
                if (pick < 0.55f)
                    Cactus(m);
                else
                    Mesa(m);
                break;
            case Land::Snow:
                if (pick < 0.2f)
                    Peak(m);
                else
                    Pine(m);
                break;
            case Land::Alien: Crystal(m, pick < 0.5f ? kAlien : kAlienPink); break;
            }
        });
    }
}

} // namespace

Vec3 StopDirection(int index) {
    const Stop& stop = Stops().at(index);
    return FromAngles(stop.Latitude, stop.Longitude);
}

Land LandOf(int stop) {
    if (stop < 9)
        return Land::Meadow;
    if (stop < 18)
        return Land::Desert;
    return stop < 28 ? Land::Snow : Land::Alien;
}

Pose OnGround(Vec3 direction, float lift, float yaw) {
    const Vec3 up = direction.Normalized();
    return At(up * (kRadius + lift)).Turn(Quat::FromTo(Vec3::Up, up) * Quat::AngleAxis(yaw, Vec3::Up));
}

void Planet(Builder& m) {
    m.Custom([](const Cut&) { return GroundSurface(); }, Paint::ByFace(GroundColor)).Ink(0.5f).FootShade(0);
    Roads(m);
    Scenery(m);
}

} // namespace gm::models::planet
