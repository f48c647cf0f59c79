/*
 * Turns a shot into the values that the shaders share for one view. Sun::Of picks the sun, the
 * constructor packs camera, sun, air and outline into vectors, and SetLamps ends with the nearest
 * spots and the light pool. Spare w components carry unrelated numbers, some of which the Has...
 * tests read back.
 */
#include "engine/render/pipeline/frame_uniforms.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace gm {
namespace {

constexpr Color kSunlight{1.07f, 1.04f, 0.96f};
constexpr float kDefaultSunPitch = 48;
constexpr float kDefaultSunTurn = 40;    // to the right of where the camera looks
constexpr float kShadeFollowsSun = 0.8f; // how much of a dimmed sun's loss the shade shares
constexpr float kSkyLight = 0.1f;
constexpr double kClockPeriod = 3600; // seconds; keeps the shaders' clock precise

Vec4 With(Vec3 v, float w) {
    return {v.x, v.y, v.z, w};
}

Vec4 With(Color color, float w) {
    return {color.r, color.g, color.b, w};
}

} // namespace

Sun Sun::Of(const Shot& shot) {
    // Stands when the shot has no directional light, and turns with the camera's heading.
    // Otherwise the last directional light in the list replaces it.
    Sun sun{Quat::Euler(kDefaultSunPitch, shot.Lens.Heading() + kDefaultSunTurn, 0) * Vec3::Back};
    for (const Light* light : shot.Lights) {
        if (light->Type == LightType::Directional)
            sun = {-light->node().Forward(), light->Color, light->Intensity, light->Shadows != LightShadows::None};
    }
    return sun;
}

FrameUniforms::FrameUniforms(const Shot& shot, const Sun& sun) {
    const View& view = shot.Lens;
    const Atmosphere& air = *shot.Air;
    const float halfHeight = view.HalfHeightAt(1);
    WorldToClip = view.WorldToClip();
    Eye = With(view.Position, static_cast<float>(std::fmod(Time::UnscaledNow(), kClockPeriod)));
    Forward = With(view.Forward(), 0);
    Right = With(view.Right(), halfHeight * view.Aspect);
    Up = With(view.Up(), halfHeight);

    // At a sun intensity of 1 the ambient light keeps all its strength; at 0.5 it keeps 0.2 + 0.8
    // * 0.5 = 0.6, and with no sun still 0.2.
    const float shade = Lerp(1 - kShadeFollowsSun, 1, sun.Intensity);
    ToSun = With(sun.Towards, 0);
    SunColor = With((kSunlight * sun.Tint).Scaled(sun.Intensity), 0);
    Ambient = With(air.Ambient.Scaled(shade), air.AmbientMode == AmbientMode::Sky ? kSkyLight : 0);
    FogColor = With(air.Fog.Tint, air.Fog.Density);
    // The length is stored as an inverse; its lower limit keeps equal Start and End from dividing
    // by zero.
    FogRange = {air.Fog.Start, 1 / std::max(air.Fog.End - air.Fog.Start, kTinyLength)};
    Outline = {shot.OutlineShare * 2 * halfHeight, view.Orthographic ? view.Far : air.OutlineDistance};
    SeeThrough = With(air.KeptInSight, view.Orthographic ? 0 : std::max(air.KeptInSightRadius, 0.0f));
    SetLamps(shot);
}

void FrameUniforms::SetLamps(const Shot& shot) {
    // The nearest spots, nearest first, and one place more for the newcomer to be sorted in from.
    std::array<const Light*, kMostSpots + 1> spots{};
    const auto distance = [&](const Light* light) { return Distance(light->node().Position(), shot.Lens.Position); };
    int count = 0;
    for (const Light* light : shot.Lights) {
        if (light->Type != LightType::Spot)
            continue;
        spots[count] = light;
        // Only the places filled so far are sorted, for distance would read a null light in the
        // rest. With four held, a fifth enters place 4; the farthest of the five ends up there,
        // and the next spot overwrites it.
        std::ranges::sort(spots.begin(), spots.begin() + count + 1, {}, distance);
        count = std::min(count + 1, kMostSpots);
    }
    for (int i = 0; i < count; ++i) {
        const Light& spot = *spots[i];
        SpotPlace[i] = With(spot.node().Position(), spot.Range);
        SpotAim[i] = With(spot.node().Forward(), std::cos(spot.SpotAngle / 2 * kDegToRad));
        SpotColor[i] = With(spot.Color.Scaled(spot.Intensity), 0);
    }

    const LightPool& pool = shot.Air->Pool;
    Pool = {pool.Center.x, pool.Center.z, pool.InnerRadius, std::max(pool.OuterRadius, pool.InnerRadius + 0.01f)};
    PoolColor = With(pool.OuterRadius > 0 ? pool.Outside : Color::White, static_cast<float>(count));
}

} // namespace gm
