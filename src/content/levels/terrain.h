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

// A plate laid flat on the ground: the start pad, or an object whose kind has one (a heliport, a pickup's pad). The
// ground under it is made a plane, which keeps the land's slope there, and the plate lies along it.
struct Plate {
    std::string Kind; // of the object that lays it
    Vec2 At;
    float Radius = 0;
    float Height = 0; // of the ground under its middle
    Vec2 Slope;       // the plane's rise a unit east and a unit north
    float Skirt = 0;  // how far round its level ground the land takes to ease back into its roll

    float PlaneAt(Vec2 point) const { return Height + Dot(Slope, point - At); }
    Vec3 Up() const { return Vec3{-Slope.x, 1, -Slope.y}.Normalized(); }
};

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
    // The ground's height: level on the roads, rolling beyond them, and a plane under each plate.
    float Height(Vec2 point) const;
    Vec3 OnGround(Vec2 point) const { return {point.x, Height(point), point.y}; }
    Vec3 Normal(Vec2 point) const;
    // The outline's box, grown by a margin.
    void Bounds(float margin, Vec2& low, Vec2& high) const;
    const std::vector<Vec2>& Outline() const { return _outline; }
    const std::vector<Plate>& Plates() const { return _plates; }
    // From the nearest plate's edge; negative under one.
    float FromPlate(Vec2 point) const;
    // How an object standing there turns with yaw degrees: upright, or along the plate it lays.
    Quat Turn(Vec2 point, float yaw) const;

private:
    // A run of a road's segments and the box about it, which spares the distance to most of them; and a reach, a run of
    // stretches and the box about them all, which spares most boxes.
    struct Stretch {
        Vec2 Low, High;
        int First = 0, Last = 0; // points; of a reach, its stretches, Last included
    };

    float LandHeight(Vec2 point) const;
    float LandHeight(Vec2 point, float fromRoad) const;
    static void FindPlates(const LevelFile& level, const std::vector<const Json*>& entries, std::vector<Plate>& plates);
    void AddPlate(Plate plate);
    float SkirtFor(const Plate& plate) const;

    std::vector<RoadLine> _roads;
    std::vector<std::vector<Stretch>> _stretches; // of each road
    std::vector<std::vector<Stretch>> _reaches;   // of each road
    std::vector<Vec2> _outline;
    HeightsSpec _heights;
    std::vector<Plate> _plates;
};

// Smooth noise from 0 to 1, the same for a seed everywhere.
float ValueNoise(Vec2 point, uint32_t seed);

} // namespace gm::levels
