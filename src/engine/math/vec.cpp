/*
 * Steps, shortens, projects and measures the angles of 3D vectors, on top of the inline operations
 * of the header.
 */
#include "engine/math/vec.h"

namespace gm {

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const Vec3 way = target - current;
    const float distance = way.Length();
    // The test for zero keeps a negative maxStep from dividing by a distance of 0.
    if (distance == 0 || distance <= maxStep)
        return target;
    return current + way * (maxStep / distance);
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    return v.SqrLength() > maxLength * maxLength ? v.Normalized() * maxLength : v;
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    const Vec3 unit = normal.Normalized();
    return v - unit * Dot(v, unit);
}

float Angle(Vec3 from, Vec3 to) {
    const float lengths = std::sqrt(from.SqrLength() * to.SqrLength());
    if (lengths < kTinyLength * kTinyLength)
        return 0;
    // Rounding can push the quotient just past 1, where acos gives NaN.
    return std::acos(Clamp(Dot(from, to) / lengths, -1, 1)) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    // From Forward to Right the cross product is Up, so about Up the angle is +90.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

} // namespace gm
