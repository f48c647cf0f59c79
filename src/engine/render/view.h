#pragma once

#include "engine/math/mat4.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"

namespace gm {

// A point of view: where a picture is taken from, and through what lens.
struct View {
    Vec3 Position;
    Quat Rotation;
    float FieldOfView = 60; // vertical, in degrees
    bool Orthographic = false;
    float OrthographicSize = 5; // half the height seen
    float Near = 0.3f;
    float Far = 500;
    float Aspect = 16.0f / 9;

    Vec3 Right() const { return Rotation * Vec3{1, 0, 0}; }
    Vec3 Up() const { return Rotation * Vec3{0, 1, 0}; }
    Vec3 Forward() const { return Rotation * Vec3{0, 0, 1}; }

    // Degrees to the right of +Z; it has one even when looking straight down.
    float Heading() const;
    // Half the height seen at a distance ahead.
    float HalfHeightAt(float depth) const;
    // x and y run from 0 at the bottom left to 1 at the top right; z is the distance ahead, negative behind.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Mat4 WorldToClip() const;
};

} // namespace gm
