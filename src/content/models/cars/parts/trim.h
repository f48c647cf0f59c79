#pragma once

#include <optional>

#include "content/kit/model/builder.h"

// Bodywork that several cars share.
namespace gm::models::cars {

struct Cab {
    Vec3 Floor; // the middle of its underside
    Vec3 Size;
    Color Walls;
    std::optional<Color> Roof;
    float FrontRake = 0.5f; // how far the top of the windscreen leans back
    float BackRake = 0.25f;
    int SideWindows = 1;
};

void DrawCab(Builder& m, const Cab& cab);
// An arch over a right-hand wheel.
void Fender(Builder& m, Vec3 axle, float radius, float width, Color color);
// A pipe with a flared, sooty mouth at its last point.
void ExhaustPipe(Builder& m, const Path& points, float radius, Color color = kSteel);
void Rivets(Builder& m, int count, Vec3 from, Vec3 to, Color color);
// A yellow bar with slanted stripes on its front and back.
void HazardBar(Builder& m, Vec3 centre, Vec3 size);
// A glowing lens that looks along +Z unless turned.
Shape& Lamp(Builder& m, float radius, Color color);
// A pair of red lamps on a car's tail.
void TailLights(Builder& m, Vec3 right);
// A round marking that hugs an ellipsoid about the origin, at a latitude and a bearing from +Z (degrees).
Shape& Spot(Builder& m, Vec3 radii, float latitude, float bearing, float size, Color color);
// `count` spikes fanned about the origin from one tilt to another, their feet `distance` away from it.
void SpikeFan(Builder& m, int count, Vec3 fromTilt, Vec3 toTilt, float distance, Vec2 radiusAndHeight, Color color);

} // namespace gm::models::cars
