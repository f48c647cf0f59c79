/*
 * Holds the sun chosen for a shot and the block of values that shaders read for a view, with tests
 * that look at what the constructor packed.
 */
#pragma once

#include "engine/render/pipeline/shot.h"

namespace gm {

struct Sun {
    Vec3 Towards;
    Color Tint;
    float Intensity = 1;
    bool CastsShadows = true;

    static Sun Of(const Shot& shot);
};

// The uniform block of frame.glsl, which says what each member holds.
struct FrameUniforms {
    static constexpr int kMostSpots = 4;

    FrameUniforms() = default;
    FrameUniforms(const Shot& shot, const Sun& sun);

    // SetLamps writes white when the pool has no outer radius, so white means no pool here.
    bool HasPool() const { return PoolColor.XYZ() != Vec3::One; }
    bool HasSpots() const { return PoolColor.w > 0; }
    bool HasSeeThrough() const { return SeeThrough.w > 0; }

    Mat4 WorldToClip, WorldToShadow;
    Vec4 Eye, Forward, Right, Up;
    Vec4 ToSun, SunColor, Ambient;
    Vec4 FogColor, FogRange;
    Vec4 Outline;
    Vec4 Pool, PoolColor;
    Vec4 SpotPlace[kMostSpots], SpotAim[kMostSpots], SpotColor[kMostSpots];
    Vec4 SeeThrough;

private:
    void SetLamps(const Shot& shot);
};

} // namespace gm
