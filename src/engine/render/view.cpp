/*
 * Converts points between world, viewport and clip space for one camera; both viewport conversions
 * take their scale from HalfHeightAt(), so that they undo each other.
 */
#include "engine/render/view.h"

namespace gm {

float View::Heading() const {
    // Without roll, right stays level at any pitch, while forward has no heading straight down.
    // Facing +X, right is (0, 0, -1), and atan2(1, 0) gives 90.
    const Vec3 right = Right();
    return std::atan2(-right.z, right.x) * kRadToDeg;
}

float View::HalfHeightAt(float depth) const {
    return Orthographic ? OrthographicSize : depth * std::tan(FieldOfView / 2 * kDegToRad);
}

Vec3 View::WorldToViewport(Vec3 point) const {
    const Vec3 local = Rotation.Inverse() * (point - Position);
    // In perspective the height at depth 0 is 0, which would be divided by below.
    const float height = 2 * HalfHeightAt(local.z != 0 ? local.z : kTinyLength);
    return {0.5f + local.x / (height * Aspect), 0.5f + local.y / height, local.z};
}

Vec3 View::ViewportToWorld(Vec3 point) const {
    const float height = 2 * HalfHeightAt(point.z);
    return Position + Rotation * Vec3{(point.x - 0.5f) * height * Aspect, (point.y - 0.5f) * height, point.z};
}

Mat4 View::WorldToClip() const {
    const float top = OrthographicSize;
    const Mat4 projection = Orthographic ? Mat4::Orthographic(-top * Aspect, top * Aspect, -top, top, Near, Far)
                                         : Mat4::Perspective(FieldOfView, Aspect, Near, Far);
    return projection * Mat4::Compose(Rotation.Inverse() * -Position, Rotation.Inverse());
}

} // namespace gm
