#pragma once

#include <vector>

#include "content/levels/level_file.h"

namespace gm::levels {

// A road's centre line, sampled evenly along its curve.
struct RoadLine {
    std::vector<Vec2> Points;
    std::vector<Vec2> Ahead; // unit directions
    float HalfWidth = 4.5f;
    float Spacing = 1; // between samples, in units

    // To the left of the way ahead; a negative offset is to the right.
    Vec2 Side(int i, float offset) const { return Points[i] + Vec2{-Ahead[i].y, Ahead[i].x} * offset; }
    int Count() const { return static_cast<int>(Points.size()); }
};

RoadLine SampleRoad(const RoadSpec& road, float spacing);

// The shape of a level's land: where the roads run and how high the ground is.
class Terrain {
public:
    static constexpr float kVerge = 1.3f; // sand beyond the kerbs

    explicit Terrain(const LevelFile& level);

    const std::vector<RoadLine>& Roads() const { return _roads; }
    // From the nearest road's edge; negative on a road. One road may be left out.
    float FromRoad(Vec2 point, int except = -1) const;
    // The nearest point of any road's centre line, and the way along it there.
    void NearestOnRoad(Vec2 point, Vec2& nearest, Vec2& ahead) const;
    // Beyond the outline is positive.
    float FromOutline(Vec2 point) const;
    bool Inside(Vec2 point) const { return FromOutline(point) < 0; }
    float Height(Vec2 point) const;
    Vec3 OnGround(Vec2 point) const { return {point.x, Height(point), point.y}; }
    Vec3 Normal(Vec2 point) const;
    // The outline's box, grown by a margin.
    void Bounds(float margin, Vec2& low, Vec2& high) const;
    const std::vector<Vec2>& Outline() const { return _outline; }

private:
    // A run of a road's segments and the box about it, which spares the distance to most of them.
    struct Stretch {
        Vec2 Low, High;
        int First = 0, Last = 0; // points
    };

    std::vector<RoadLine> _roads;
    std::vector<std::vector<Stretch>> _stretches; // of each road
    std::vector<Vec2> _outline;
    HeightsSpec _heights;
};

// Smooth noise from 0 to 1, the same for a seed everywhere.
float ValueNoise(Vec2 point, uint32_t seed);

} // namespace gm::levels
