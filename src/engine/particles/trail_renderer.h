#pragma once

#include "engine/particles/life_curve.h"
#include "engine/particles/particle_atlas.h"
#include "engine/render/dynamic_geometry.h"

#include <vector>

namespace gm {

struct TrailSettings {
    ParticleSprite Sprite = ParticleSprite::Ribbon; // shown once on each segment
    bool Flat = false;                              // lies across the node's up axis; otherwise it faces the camera
    float Lifetime = 0.3f;                          // seconds
    float Width = 0.3f;
    float SegmentLength = 0.5f;
    LifeCurve<float> WidthOverLife{{0, 1}, {1, 0}};
    LifeCurve<Color> ColorOverLife = Color::White;
};

// A strip left along the way its node goes. Disabling it wipes the strip, so a pooled thing starts with none.
class TrailRenderer : public DynamicRenderer {
public:
    explicit TrailRenderer(TrailSettings settings = {});

    TrailSettings Settings;
    // Switched off, it leaves a gap; what was laid before fades as usual.
    bool Emitting = true;

    void Clear();
    int SegmentCount() const;

    void Draw(DynamicGeometry& geometry) override;

protected:
    void OnDisable() override;
    void OnLateFrame() override;

private:
    struct Point {
        Vec3 Position;
        Vec3 Up;
        float Age = 0;
        bool IsJoined = false; // to the point before it
    };

    void Extend();
    Vec3 HalfWidthAt(size_t index, const View& view) const;

    std::vector<Point> _points; // oldest first; while laying, the last rides with the node
    bool _isLaying = false;
};

} // namespace gm
