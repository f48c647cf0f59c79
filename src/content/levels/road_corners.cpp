#include "content/levels/road_corners.h"

#include <cmath>

namespace gm::levels {
namespace {

constexpr float kClearOfOtherRoad = 0.35f; // a kerb stops this near to another road's edge
constexpr float kCornerRadius = 3.5f;      // how far back from the meeting both kerbs stop
constexpr float kPairedWithin = 4;         // two kerb ends this near belong to one corner
constexpr int kArcPieces = 10;
constexpr float kKerbReach = 0.55f; // the kerb's width beyond the asphalt
constexpr float kLeastRun = 0.35f;  // of a sample's length, that a kerb's edge must move on along the road

constexpr float kSides[] = {-1, 1};

// One end of a run of kerb, where it meets another road.
struct KerbEnd {
    int Road, Side, Sample; // the first piece without a kerb
    int Back;               // -1 when the kerb runs on before it, +1 after it
    Vec2 Meets;             // the edge's point where it meets
    Vec2 Along;             // the edge's way there
    bool Paired = false;
};

// On the inside of a bend tighter than the road is wide, the kerb's edges would run backwards and fan out in a
// star of crossing blocks: there the kerb gives way to the asphalt's own point.
bool RunsOn(const RoadLine& line, int i, float offset) {
    const Vec2 step = line.Side(i + 1, offset) - line.Side(i, offset);
    return Dot(step, line.Ahead[i]) > kLeastRun * line.Spacing;
}

std::vector<bool> KerbedPieces(const Terrain& terrain, int road, float side) {
    const RoadLine& line = terrain.Roads()[road];
    std::vector<bool> kerbed(std::max(0, line.Count() - 1));
    const auto clear = [&](int i) { return terrain.FromRoad(line.Side(i, side * line.HalfWidth), road); };
    for (int i = 0; i + 1 < line.Count(); ++i) {
        kerbed[i] = clear(i) > kClearOfOtherRoad && clear(i + 1) > kClearOfOtherRoad &&
                    RunsOn(line, i, side * line.HalfWidth) && RunsOn(line, i, side * (line.HalfWidth + kKerbReach));
    }
    return kerbed;
}

std::vector<KerbEnd> FindEnds(const Terrain& terrain, const KerbPlan& plan) {
    std::vector<KerbEnd> ends;
    for (int road = 0; road < std::ssize(plan.Kerbed); ++road) {
        const RoadLine& line = terrain.Roads()[road];
        for (int side = 0; side < 2; ++side) {
            const std::vector<bool>& kerbed = plan.Kerbed[road][side];
            const float offset = kSides[side] * line.HalfWidth;
            for (int i = 1; i < std::ssize(kerbed); ++i) {
                if (kerbed[i - 1] && !kerbed[i])
                    ends.push_back({road, side, i, -1, line.Side(i, offset), line.Ahead[i]});
                else if (!kerbed[i - 1] && kerbed[i])
                    ends.push_back({road, side, i - 1, +1, line.Side(i, offset), line.Ahead[i]});
            }
        }
    }
    return ends;
}

// Takes the kerb away for the corner's radius, walking from the end along the run, and gives where it now ends.
Vec2 CutBack(const Terrain& terrain, KerbPlan& plan, const KerbEnd& end) {
    const RoadLine& line = terrain.Roads()[end.Road];
    std::vector<bool>& kerbed = plan.Kerbed[end.Road][end.Side];
    const int step = end.Back, pieces = CeilToInt(kCornerRadius / line.Spacing);
    int piece = end.Sample;
    for (int cut = 0; cut < pieces; ++cut) {
        const int next = piece + step;
        if (next < 0 || next >= std::ssize(kerbed))
            break;
        piece = next;
        kerbed[piece] = false;
    }
    const int sample = step < 0 ? piece : piece + 1;
    return line.Side(sample, kSides[end.Side] * line.HalfWidth);
}

// Where the two edges would meet, if they ran on straight: the kerbs stop a little short of it.
Vec2 CornerOf(const KerbEnd& one, const KerbEnd& other) {
    const float across = Cross(one.Along, other.Along);
    if (std::abs(across) < 0.2f)
        return (one.Meets + other.Meets) * 0.5f;
    const float t = Cross(other.Meets - one.Meets, other.Along) / across;
    return one.Meets + one.Along * t;
}

RoadCorner Round(Vec2 from, Vec2 corner, Vec2 to) {
    constexpr float kOverlap = 0.5f; // into the crossing, so that no sand shows where the roads' edges curve
    RoadCorner round{.Inside = corner + (corner - (from + to) * 0.5f).Normalized() * kOverlap};
    for (int k = 0; k <= kArcPieces; ++k) {
        const float t = k / float(kArcPieces);
        round.Arc.push_back(from * ((1 - t) * (1 - t)) + corner * (2 * t * (1 - t)) + to * (t * t));
    }
    return round;
}

// A plate laid over a road's edge covers it, and the kerb gives way under it: a piece of kerb from a to b, along its
// inner edge, reaching `reach` beyond it.
bool UnderPlate(const Terrain& terrain, Vec2 a, Vec2 b, float reach) {
    constexpr float kClear = 0.3f; // past the plate's rim
    return terrain.FromPlate(a) < reach + kClear || terrain.FromPlate(b) < reach + kClear;
}

// After the corners are planned, so that a plate's edge is not taken for a road's.
void LeaveOutUnderPlates(const Terrain& terrain, KerbPlan& plan) {
    for (int road = 0; road < std::ssize(plan.Kerbed); ++road) {
        const RoadLine& line = terrain.Roads()[road];
        for (int side = 0; side < 2; ++side) {
            std::vector<bool>& kerbed = plan.Kerbed[road][side];
            const float offset = kSides[side] * line.HalfWidth;
            const float outer = kSides[side] * (line.HalfWidth + kKerbReach);
            for (int i = 0; i < std::ssize(kerbed); ++i) {
                kerbed[i] = kerbed[i] && !UnderPlate(terrain, line.Side(i, offset), line.Side(i + 1, offset), 0) &&
                            !UnderPlate(terrain, line.Side(i, outer), line.Side(i + 1, outer), 0);
            }
        }
    }
    for (RoadCorner& corner : plan.Corners) {
        for (size_t k = 0; k + 1 < corner.Arc.size(); ++k)
            corner.Kerbed.push_back(!UnderPlate(terrain, corner.Arc[k], corner.Arc[k + 1], kKerbReach));
    }
}

} // namespace

KerbPlan PlanKerbs(const Terrain& terrain) {
    KerbPlan plan;
    for (int road = 0; road < std::ssize(terrain.Roads()); ++road)
        plan.Kerbed.push_back({KerbedPieces(terrain, road, kSides[0]), KerbedPieces(terrain, road, kSides[1])});

    std::vector<KerbEnd> ends = FindEnds(terrain, plan);
    for (KerbEnd& one : ends) {
        KerbEnd* partner = nullptr;
        for (KerbEnd& other : ends) {
            const float apart = Distance(one.Meets, other.Meets);
            if (&other != &one && !other.Paired && other.Road != one.Road && apart < kPairedWithin &&
                (!partner || apart < Distance(one.Meets, partner->Meets)))
                partner = &other;
        }
        if (one.Paired || !partner)
            continue;
        one.Paired = partner->Paired = true;
        const Vec2 from = CutBack(terrain, plan, one), to = CutBack(terrain, plan, *partner);
        plan.Corners.push_back(Round(from, CornerOf(one, *partner), to));
    }
    LeaveOutUnderPlates(terrain, plan);
    return plan;
}

} // namespace gm::levels
