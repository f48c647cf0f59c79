#include "content/levels/terrain.h"

#include <algorithm>
#include <cmath>

#include "content/levels/object_kinds.h"
#include "content/levels/object_placer.h"
#include "engine/math/scalar.h"

namespace gm::levels {
namespace {

constexpr int kStepsAPiece = 16; // of the fine curve, before it is spaced evenly
constexpr float kFlatBeside = 2; // past the verge, before the ground starts to roll
constexpr float kRollingIn = 14; // units over which it comes to its full roll
constexpr float kRimWidth = 28;  // over which the ground climbs beyond the outline
constexpr int kStretchSegments = 12;
constexpr int kReachStretches = 8;
constexpr int kPatternSamples = 12; // the road's dashes repeat every 6 samples and its kerb stripes every 4
// Round a plate the ground stays level a little past its rim, where a car's wheels meet it, then eases back into
// the land's roll over a skirt gentle enough to drive up and down.
constexpr float kLevelBeyondPlate = 3.5f; // a cell of the ground's grid, corner to corner
constexpr float kPlateSkirt = 6;          // at the least
constexpr float kLongestSkirt = 20;
constexpr float kSkirtPerRise = 5; // units of skirt for each unit the land stands off the rim: at most 1 in 3
constexpr int kSkirtSamples = 16;
constexpr std::string_view kStartKind = "PlayerStartPoint"; // the kind whose pad the level's start lays

Vec2 CatmullRom(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return ((b * 2) + (c - a) * t + (a * 2 - b * 5 + c * 4 - d) * t2 + (b * 3 - a - c * 3 + d) * t3) * 0.5f;
}

std::vector<Vec2> FineCurve(const RoadSpec& road) {
    const std::vector<Vec2>& p = road.Points;
    const int count = static_cast<int>(p.size());
    const auto at = [&](int i) {
        if (road.Closed)
            return p[(i % count + count) % count];
        return p[Clamp(i, 0, count - 1)];
    };
    std::vector<Vec2> fine;
    const int pieces = road.Closed ? count : count - 1;
    for (int i = 0; i < pieces; ++i) {
        for (int step = 0; step < kStepsAPiece; ++step)
            fine.push_back(CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), step / float(kStepsAPiece)));
    }
    fine.push_back(road.Closed ? p.front() : p.back());
    return fine;
}

float SegmentDistance(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float t = Clamp01(Dot(point - a, ab) / std::max(ab.SqrLength(), 1e-6f));
    return Distance(point, a + ab * t);
}

// Whether nothing within the box can be nearer the point than `distance`, with a margin over the rounding of either.
bool IsBoxFarther(Vec2 point, Vec2 low, Vec2 high, float distance) {
    const Vec2 outside{std::max({low.x - point.x, 0.f, point.x - high.x}),
                       std::max({low.y - point.y, 0.f, point.y - high.y})};
    return outside.SqrLength() > distance * distance * 1.0001f;
}

uint32_t Hash(int x, int y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

float Bump(float distance, float radius) {
    const float t = Clamp01(1 - (distance * distance) / (radius * radius));
    return t * t * (3 - 2 * t);
}

float CurveLength(const std::vector<Vec2>& curve) {
    float length = 0;
    for (size_t i = 1; i < curve.size(); ++i)
        length += Distance(curve[i - 1], curve[i]);
    return length;
}

// A ring is sampled a whole number of the painted patterns round, so that its last sample is its first and the
// dashes and kerb stripes run on across the place where it began.
float RingSpacing(const std::vector<Vec2>& curve, float spacing) {
    const float length = CurveLength(curve);
    const int repeats = std::max(1, RoundToInt(length / (spacing * kPatternSamples)));
    return length / static_cast<float>(repeats * kPatternSamples);
}

// Where the level ground ends, straight out from the plate toward the point: its skirt runs from there down or up to
// the land, where the plane itself would run on up the hill, or out over a hollow.
float RimHeight(const Plate& plate, Vec2 point, float distance) {
    return plate.PlaneAt(plate.At + (point - plate.At) * ((plate.Radius + kLevelBeyondPlate) / distance));
}

} // namespace

RoadLine SampleRoad(const RoadSpec& road, float spacing) {
    const std::vector<Vec2> fine = FineCurve(road);
    if (road.Closed)
        spacing = RingSpacing(fine, spacing);
    RoadLine line{.HalfWidth = road.Width / 2, .Spacing = spacing};
    line.Points.push_back(fine.front());
    float carried = 0;
    for (size_t i = 1; i < fine.size(); ++i) {
        const Vec2 from = fine[i - 1], to = fine[i];
        const float length = Distance(from, to);
        float along = spacing - carried;
        for (; along <= length; along += spacing)
            line.Points.push_back(Lerp(from, to, along / length));
        carried = length - (along - spacing);
    }
    if (road.Closed) {
        // Rounding leaves the last sample a hair short of the start, or puts one just past it.
        if (Distance(line.Points.back(), fine.front()) < spacing * 0.5f)
            line.Points.back() = fine.front();
        else
            line.Points.push_back(fine.front());
    }
    const int count = line.Count();
    for (int i = 0; i < count; ++i) {
        // Round a ring, the way ahead at its ends looks across the seam, so the two ends meet edge to edge.
        const bool isSeam = road.Closed && (i == 0 || i == count - 1);
        const Vec2 next = isSeam ? line.Points[1] : line.Points[std::min(i + 1, count - 1)];
        const Vec2 previous = isSeam ? line.Points[count - 2] : line.Points[std::max(i - 1, 0)];
        line.Ahead.push_back((next - previous).Normalized());
    }
    return line;
}

float ValueNoise(Vec2 point, uint32_t seed) {
    const int x = FloorToInt(point.x), y = FloorToInt(point.y);
    const float fx = point.x - x, fy = point.y - y;
    const auto corner = [&](int dx, int dy) { return (Hash(x + dx, y + dy, seed) & 0xFFFF) / 65535.f; };
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    return Lerp(Lerp(corner(0, 0), corner(1, 0), sx), Lerp(corner(0, 1), corner(1, 1), sx), sy);
}

Terrain::Terrain(const LevelFile& level) : _outline(level.Outline), _heights(level.Heights) {
    for (const RoadSpec& road : level.Roads)
        _roads.push_back(SampleRoad(road, 1));
    for (const RoadLine& road : _roads) {
        std::vector<Stretch>& stretches = _stretches.emplace_back();
        for (int first = 0; first + 1 < road.Count(); first += kStretchSegments) {
            Stretch& stretch = stretches.emplace_back(Stretch{road.Points[first], road.Points[first], first, first});
            stretch.Last = std::min(first + kStretchSegments, road.Count() - 1);
            for (int i = first; i <= stretch.Last; ++i) {
                const Vec2 p = road.Points[i];
                stretch.Low = {std::min(stretch.Low.x, p.x), std::min(stretch.Low.y, p.y)};
                stretch.High = {std::max(stretch.High.x, p.x), std::max(stretch.High.y, p.y)};
            }
        }
        std::vector<Stretch>& reaches = _reaches.emplace_back();
        for (int first = 0; first < std::ssize(stretches); first += kReachStretches) {
            Stretch& reach = reaches.emplace_back(Stretch{stretches[first].Low, stretches[first].High, first, first});
            reach.Last = std::min<int>(first + kReachStretches, std::ssize(stretches)) - 1;
            for (int i = first; i <= reach.Last; ++i) {
                reach.Low = {std::min(reach.Low.x, stretches[i].Low.x), std::min(reach.Low.y, stretches[i].Low.y)};
                reach.High = {std::max(reach.High.x, stretches[i].High.x), std::max(reach.High.y, stretches[i].High.y)};
            }
        }
    }
    std::vector<Plate> plates;
    if (const ObjectKind* start = FindObjectKind(kStartKind); start && start->Plate > 0)
        plates.push_back({.Kind = std::string(kStartKind), .At = level.Start, .Radius = start->Plate});
    FindPlates(level, level.Objects, plates);
    for (const std::vector<const Json*>& stage : level.Stages)
        FindPlates(level, stage, plates);
    // The large first: a pickup's pad beside a heliport takes the heliport's level, not the other way round.
    std::ranges::stable_sort(plates, std::ranges::greater{}, &Plate::Radius);
    for (Plate& plate : plates)
        AddPlate(std::move(plate));
}

void Terrain::FindPlates(const LevelFile& level, const std::vector<const Json*>& entries, std::vector<Plate>& plates) {
    for (const Json* entry : entries) {
        const std::string& name = entry->Find("kind")->Text;
        const ObjectKind* kind = FindObjectKind(name);
        if (!kind || kind->Plate <= 0)
            continue;
        for (const Vec2 spot : ObjectSpots(level, *entry, "objects"))
            plates.push_back({.Kind = name, .At = spot, .Radius = kind->Plate});
    }
}

// Each plate's plane runs through the land under its middle and follows the slope across it: only the land's bumps
// are dug away and filled in, so the skirt stays gentle even on a hillside. Plates whose level ground overlaps, the
// larger first, share one plane.
void Terrain::AddPlate(Plate plate) {
    const Vec2 at = plate.At, east{plate.Radius, 0}, north{0, plate.Radius};
    plate.Height = LandHeight(at);
    plate.Slope = Vec2{LandHeight(at + east) - LandHeight(at - east), LandHeight(at + north) - LandHeight(at - north)} /
                  (2 * plate.Radius);
    for (const Plate& crowded : _plates) {
        if (Distance(at, crowded.At) < plate.Radius + crowded.Radius + 2 * kLevelBeyondPlate) {
            plate.Height = crowded.PlaneAt(at);
            plate.Slope = crowded.Slope;
            break;
        }
    }
    plate.Skirt = SkirtFor(plate);
    _plates.push_back(std::move(plate));
}

// On a curved hill the land draws away from a plate's plane: the farther it has drawn away at the skirt's foot, the
// longer the skirt, so that it never banks up steeper than a car can drive.
float Terrain::SkirtFor(const Plate& plate) const {
    const float level = plate.Radius + kLevelBeyondPlate;
    float skirt = kPlateSkirt;
    for (int pass = 0; pass < 2; ++pass) {
        float rise = 0;
        for (int k = 0; k < kSkirtSamples; ++k) {
            const float angle = 2 * kPi * k / kSkirtSamples;
            const Vec2 foot = plate.At + Vec2{std::cos(angle), std::sin(angle)} * (level + skirt);
            rise = std::max(rise, std::abs(LandHeight(foot) - RimHeight(plate, foot, level + skirt)));
        }
        skirt = std::clamp(rise * kSkirtPerRise, skirt, kLongestSkirt);
    }
    return skirt;
}

Quat Terrain::Turn(Vec2 point, float yaw) const {
    const Quat upright = Quat::Euler(0, yaw, 0);
    for (const Plate& plate : _plates) {
        if (Distance(point, plate.At) < 0.01f)
            return Quat::FromTo(Vec3::Up, plate.Up()) * upright;
    }
    return upright;
}

namespace {

// The segment nearest the point last asked about on this thread. The ground asks about points next to one another,
// so the last answer bounds the search well from its start; a stale one only bounds it less, and never changes what
// it finds.
struct SegmentOfRoad {
    int Road = -1;
    int End = 0; // the point that ends the segment
};
thread_local SegmentOfRoad t_lastNearest;

} // namespace

// The least of every segment's distance less its road's half width, whichever segment the search starts from: each
// is weighed as that difference, so no rounding depends on the order.
float Terrain::FromRoad(Vec2 point, int except) const {
    float nearest = 1e9f;
    SegmentOfRoad found;
    const auto fromEdge = [&](int road, int end) {
        const RoadLine& line = _roads[road];
        return SegmentDistance(point, line.Points[end - 1], line.Points[end]) - line.HalfWidth;
    };
    if (const SegmentOfRoad hint = t_lastNearest; hint.Road >= 0 && hint.Road < std::ssize(_roads) &&
                                                  hint.Road != except && hint.End >= 1 &&
                                                  hint.End < _roads[hint.Road].Count()) {
        nearest = fromEdge(hint.Road, hint.End);
        found = hint;
    }
    for (int r = 0; r < std::ssize(_roads); ++r) {
        if (r == except)
            continue;
        const auto isFarther = [&](const Stretch& box) {
            return IsBoxFarther(point, box.Low, box.High, nearest + _roads[r].HalfWidth);
        };
        for (const Stretch& reach : _reaches[r]) {
            if (isFarther(reach))
                continue;
            for (int s = reach.First; s <= reach.Last; ++s) {
                const Stretch& stretch = _stretches[r][s];
                if (isFarther(stretch))
                    continue;
                for (int i = stretch.First + 1; i <= stretch.Last; ++i) {
                    if (const float distance = fromEdge(r, i); distance < nearest) {
                        nearest = distance;
                        found = {r, i};
                    }
                }
            }
        }
    }
    t_lastNearest = found;
    return nearest;
}

void Terrain::NearestOnRoad(Vec2 point, Vec2& nearest, Vec2& ahead) const {
    float best = 1e9f;
    for (const RoadLine& road : _roads) {
        for (int i = 0; i < road.Count(); ++i) {
            const float distance = (road.Points[i] - point).SqrLength();
            if (distance < best) {
                best = distance;
                nearest = road.Points[i];
                ahead = road.Ahead[i];
            }
        }
    }
}

float Terrain::FromOutline(Vec2 point) const {
    bool inside = false;
    float nearest = 1e9f;
    const size_t count = _outline.size();
    for (size_t i = 0, j = count - 1; i < count; j = i++) {
        const Vec2 a = _outline[i], b = _outline[j];
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
        nearest = std::min(nearest, SegmentDistance(point, a, b));
    }
    return inside ? -nearest : nearest;
}

float Terrain::FromPlate(Vec2 point) const {
    float nearest = 1e9f;
    for (const Plate& plate : _plates)
        nearest = std::min(nearest, Distance(point, plate.At) - plate.Radius);
    return nearest;
}

// Under a plate and just round it, its plane. Across the skirts, the land and the planes of the plates whose skirts
// reach there are weighed together: a plate's weight grows without end toward its level ground, so that the ground
// meets it there whatever other skirts reach that far, and runs smoothly between two plates. A skirt never reaches
// onto a road, which stays level.
float Terrain::Height(Vec2 point) const {
    const float fromRoad = FromRoad(point);
    const float offRoad = SmoothStep(0, kVerge + kFlatBeside + kRollingIn / 2, fromRoad);
    float planes = 0, weights = 0;
    for (const Plate& plate : _plates) {
        const float level = plate.Radius + kLevelBeyondPlate;
        const float distance = Distance(point, plate.At);
        if (distance <= level)
            return plate.PlaneAt(point);
        if (distance >= level + plate.Skirt)
            continue;
        const float near = 1 - SmoothStep(level, level + plate.Skirt, distance);
        if (near >= 1) // a hair past the rim, where the weight below would be endless and the height not a number
            return plate.PlaneAt(point);
        const float weight = offRoad * near / (1 - near);
        planes += weight * RimHeight(plate, point, distance);
        weights += weight;
    }
    const float land = LandHeight(point, fromRoad);
    return weights > 0 ? (planes + land) / (weights + 1) : land;
}

float Terrain::LandHeight(Vec2 point) const {
    return LandHeight(point, FromRoad(point));
}

float Terrain::LandHeight(Vec2 point, float fromRoad) const {
    const float open = SmoothStep(kVerge + kFlatBeside, kVerge + kFlatBeside + kRollingIn, fromRoad);
    const Vec2 p = point * _heights.Scale;
    const float roll = ValueNoise(p, _heights.Seed) * 0.7f + ValueNoise(p * 2.3f, _heights.Seed + 7) * 0.3f;
    float height = open * _heights.Roll * roll;
    for (const HillSpec& hill : _heights.Hills)
        height += open * hill.Height * Bump(Distance(point, hill.At), hill.Radius);
    // Roads run on through the rim, level, as if the land went on.
    return height + open * _heights.Rim * SmoothStep(0, kRimWidth, FromOutline(point));
}

Vec3 Terrain::Normal(Vec2 point) const {
    constexpr float kStep = 0.5f;
    const float dx = Height(point + Vec2{kStep, 0}) - Height(point - Vec2{kStep, 0});
    const float dz = Height(point + Vec2{0, kStep}) - Height(point - Vec2{0, kStep});
    return Vec3{-dx, 2 * kStep, -dz}.Normalized();
}

void Terrain::Bounds(float margin, Vec2& low, Vec2& high) const {
    low = high = _outline.front();
    for (const Vec2 point : _outline) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    low -= Vec2::One * margin;
    high += Vec2::One * margin;
}

} // namespace gm::levels
