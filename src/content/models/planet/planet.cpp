#include "content/models/planet/planet.h"

#include <algorithm>

#include "content/kit/model/palette.h"
#include "content/models/planet/planet_ground.h"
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
constexpr int kGridCells = 128; // per face of the cube the ground is cut from
// As a caster the ground only shades the far side of the ball, and the things that stand there: a sixteenth of the
// faces does that as well, and would otherwise be the largest mesh that the map bakes.
constexpr int kCasterGridCells = kGridCells / 4;
constexpr int kLakeCount = 18;
constexpr float kLean = 0.85f; // tangent of the lean, where north lies flat along the ground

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

struct Lake {
    Vec3 Center;
    float Radius; // radians
};

// Lakes strewn over the planet, clear of the road and of each other.
std::vector<Lake> MakeLakes() {
    std::vector<Lake> lakes;
    RandomStream random(23);
    for (int attempt = 0; attempt < 400 && static_cast<int>(lakes.size()) < kLakeCount; ++attempt) {
        const Lake lake{random.OnUnitSphere(), random.Range(0.1f, 0.26f)};
        if (lake.Center.y > 0.8f || NearestOnRoad(lake.Center).Distance < lake.Radius + 0.3f)
            continue;
        const bool crowded = std::ranges::any_of(lakes, [&lake](const Lake& other) {
            return Distance(other.Center, lake.Center) < other.Radius + lake.Radius + 0.1f;
        });
        if (!crowded)
            lakes.push_back(lake);
    }
    return lakes;
}

const std::vector<Lake>& Lakes() {
    static const std::vector<Lake> lakes = MakeLakes();
    return lakes;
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
    return Lerp(shades.Low, shades.High, patch > 0.2f ? 0.75f : patch < -0.3f ? 0.f : 0.38f);
}

Color GroundColor(Vec3 point) {
    const Vec3 direction = point.Normalized();
    const float dry = Dryness(direction);
    // Foam at the shore, then the water deepens toward the middle.
    struct Band {
        float Below;
        Color Shade;
    };
    static constexpr Band kWater[] = {{-0.11f, Color::Hex(0x2398EE)},
                                      {-0.05f, Color::Hex(0x2CB8F5)},
                                      {-0.016f, Color::Hex(0x4FDCF0)},
                                      {0, Color::Hex(0xE4FBFF)},
                                      {0.025f, Color::Hex(0xFFE6A0)}};
    for (const Band& band : kWater) {
        if (dry < band.Below)
            return band.Shade;
    }
    return LandColor(LandAt(direction), Wobble(direction, 4));
}

// The ground, cut from a cube blown up into a sphere so that its cells are near equal.
Surface GroundSurface(int cells) {
    Surface surface;
    surface.CreaseAngle = 80;
    // Room for them all at once: grown by doubling, the lists would end a third larger than they need.
    surface.Points.reserve(6 * (cells + 1) * (cells + 1));
    surface.Faces.reserve(6 * cells * cells);
    const Vec3 axes[6][3] = {{Vec3::Right, Vec3::Up, Vec3::Forward}, {Vec3::Left, Vec3::Up, Vec3::Back},
                             {Vec3::Up, Vec3::Forward, Vec3::Right}, {Vec3::Down, Vec3::Back, Vec3::Right},
                             {Vec3::Forward, Vec3::Up, Vec3::Left},  {Vec3::Back, Vec3::Up, Vec3::Right}};
    for (const auto& [normal, up, side] : axes) {
        std::vector<int> ids;
        for (int y = 0; y <= cells; ++y) {
            for (int x = 0; x <= cells; ++x) {
                const float u = 2.f * x / cells - 1;
                const float v = 2.f * y / cells - 1;
                const Vec3 direction = (normal + side * u + up * v).Normalized();
                ids.push_back(surface.AddPoint(direction * GroundHeight(direction)));
            }
        }
        const int row = cells + 1;
        for (int y = 0; y < cells; ++y) {
            for (int x = 0; x < cells; ++x) {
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

} // namespace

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

namespace {

// The road's samples a stop at a time, each run within a ball, so that a run too far away to hold a nearer sample is
// passed over whole: the ground asks for the nearest sample several times at each of its many points.
struct RoadRun {
    Vec3 Centre;
    float Radius = 0;
};

const std::vector<RoadRun>& RoadRuns() {
    static const std::vector<RoadRun> runs = [] {
        const std::vector<Vec3>& line = RoadLine();
        std::vector<RoadRun> made;
        for (size_t first = 0; first < line.size(); first += kSamplesPerStop) {
            const size_t end = std::min(first + kSamplesPerStop, line.size());
            RoadRun run;
            for (size_t i = first; i < end; ++i)
                run.Centre += line[i] / static_cast<float>(end - first);
            for (size_t i = first; i < end; ++i)
                run.Radius = std::max(run.Radius, Distance(run.Centre, line[i]));
            made.push_back(run);
        }
        return made;
    }();
    return runs;
}

// Far more than a float's rounding of these distances, so that no run is passed over that holds the sample a search
// of every sample would find.
constexpr float kRunMargin = 1e-3f;

} // namespace

Nearest NearestOnRoad(Vec3 direction) {
    const std::vector<Vec3>& line = RoadLine();
    const std::vector<RoadRun>& runs = RoadRuns();
    Nearest best;
    for (size_t run = 0; run < runs.size(); ++run) {
        if (Distance(direction, runs[run].Centre) - runs[run].Radius > best.Distance + kRunMargin)
            continue;
        const size_t first = run * kSamplesPerStop;
        for (size_t i = first; i < std::min(first + kSamplesPerStop, line.size()); ++i) {
            const float d = Distance(direction, line[i]);
            if (d < best.Distance)
                best = {static_cast<int>(i) / kSamplesPerStop, d};
        }
    }
    return best;
}

float Wobble(Vec3 v, float scale) {
    return 0.5f * std::sin(v.x * scale * 1.7f + 1.3f) * std::cos(v.y * scale * 2.1f - 0.4f) +
           0.5f * std::sin(v.z * scale * 2.3f + v.x * scale * 0.9f);
}

namespace {

float DrynessBeside(Vec3 direction, const Nearest& road) {
    float wet = -1;
    for (const Lake& lake : Lakes())
        wet = std::max(wet, lake.Radius - Distance(direction, lake.Center));
    const float dry = 0.04f * Wobble(direction, 9) - wet;
    return std::max(dry, 0.11f - road.Distance);
}

} // namespace

float Dryness(Vec3 direction) {
    return DrynessBeside(direction, NearestOnRoad(direction));
}

float GroundHeight(Vec3 direction) {
    const Nearest road = NearestOnRoad(direction);
    const float dry = DrynessBeside(direction, road);
    // The land rolls a little away from the road, where nothing stands on the road's own level.
    const float away = SmoothStep(0.18f, 0.3f, road.Distance);
    const float hills = 0.7f * std::max(0.f, Wobble(direction, 7)) * away * SmoothStep(0.03f, 0.12f, dry);
    return kRadius - 0.55f + 0.55f * SmoothStep(-0.03f, 0.02f, dry) + hills;
}

Land LandAt(Vec3 direction) {
    // The far north, which the road never reaches, is a cap of snow and mountains.
    if (direction.y + 0.07f * Wobble(direction, 5) > 0.6f)
        return Land::Snow;
    return LandOf(NearestOnRoad(direction).Stop);
}

Vec3 StopDirection(int index) {
    const Stop& stop = Stops().at(index);
    return FromAngles(stop.Latitude, stop.Longitude);
}

Vec3 Beside(Spot spot) {
    const Vec3 at = StopDirection(spot.Stop);
    const Vec3 towardPole = (Vec3::Down - at * Dot(Vec3::Down, at)).Normalized();
    return (at + towardPole * spot.Side).Normalized();
}

Land LandOf(int stop) {
    if (stop < 9)
        return Land::Meadow;
    if (stop < 18)
        return Land::Desert;
    return stop < 28 ? Land::Snow : Land::Alien;
}

Pose OnGround(Vec3 direction, float lift, float yaw) {
    const Vec3 ground = direction.Normalized();
    // Things lean a little north, toward the top of the screen, so that they read from the side and not from above.
    const Vec3 north = Vec3::Up - ground * Dot(Vec3::Up, ground);
    const Vec3 up = (ground + north.Normalized() * (kLean * north.Length())).Normalized();
    return At(ground * (kRadius + lift)).Turn(Quat::FromTo(Vec3::Up, up) * Quat::AngleAxis(yaw, Vec3::Up));
}

void Planet(Builder& m) {
    m.Custom([](const Cut& cut) { return GroundSurface(cut.Level == Detail::Coarse ? kCasterGridCells : kGridCells); },
             Paint::ByPoint(GroundColor))
        .Ink(0.5f)
        .FootShade(0);
    Roads(m);
    Dress(m);
}

} // namespace gm::models::planet
