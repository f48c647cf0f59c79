/*
 * Builds rotations from angles, axes and directions, reads them back as Euler angles, and blends
 * them. Most results pass through `Normalized`, which lets the formulas drop common factors.
 * `RotateTowards` turns an angle into a fraction for `Slerp`, which hands nearly equal rotations
 * to `Lerp`; both end in `Blend`.
 */
#include "engine/math/quat.h"

namespace gm {
namespace {

// Between unit quaternions this is a turn of about 0.16 degrees, since the dot product is the
// cosine of half the angle.
constexpr float kSameRotation = 1 - 1e-6f; // dot product

Quat Blend(Quat a, float weightA, Quat b, float weightB) {
    return Quat{a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
                a.w * weightA + b.w * weightB}
        .Normalized();
}

// Rounding noise just below zero reads as 0, not as 359.9999.
float ToPositiveDegrees(double radians) {
    constexpr float kNoise = 5e-4f;
    const auto degrees = static_cast<float>(radians * 180 / M_PI);
    return degrees < -kNoise ? degrees + 360 : std::max(0.f, degrees);
}

// Divides by the largest of the four components, for precision.
Quat FromAxes(Vec3 right, Vec3 up, Vec3 ahead) {
    // For unit axes the trace is 4w² - 1. Each branch builds the quaternion times four times one
    // component, a factor that normalizing removes: the identity has trace 3 and gives {0, 0, 0,
    // 4}.
    const float trace = right.x + up.y + ahead.z;
    if (trace > 0)
        return Quat{up.z - ahead.y, ahead.x - right.z, right.y - up.x, 1 + trace}.Normalized();
    if (right.x >= up.y && right.x >= ahead.z)
        return Quat{1 + right.x - up.y - ahead.z, right.y + up.x, right.z + ahead.x, up.z - ahead.y}.Normalized();
    if (up.y > ahead.z)
        return Quat{up.x + right.y, 1 + up.y - right.x - ahead.z, ahead.y + up.z, ahead.x - right.z}.Normalized();
    return Quat{ahead.x + right.z, ahead.y + up.z, 1 + ahead.z - right.x - up.y, right.y - up.x}.Normalized();
}

} // namespace

Quat Quat::Euler(float pitch, float yaw, float roll) {
    constexpr float kHalf = kDegToRad / 2;
    const Quat aboutX{std::sin(pitch * kHalf), 0, 0, std::cos(pitch * kHalf)};
    const Quat aboutY{0, std::sin(yaw * kHalf), 0, std::cos(yaw * kHalf)};
    const Quat aboutZ{0, 0, std::sin(roll * kHalf), std::cos(roll * kHalf)};
    return aboutY * aboutX * aboutZ;
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = axis.Normalized();
    if (unit == Vec3::Zero)
        return Identity;
    const float half = degrees * kDegToRad / 2;
    const Vec3 v = unit * std::sin(half);
    return {v.x, v.y, v.z, std::cos(half)};
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 ahead = forward.Normalized();
    if (ahead == Vec3::Zero)
        return Identity;
    const Vec3 right = Cross(up, ahead).Normalized();
    // `up` is parallel to `forward` and fixes no roll, so take the shortest turn from +Z.
    if (right == Vec3::Zero)
        return FromTo(Vec3::Forward, ahead);
    // The second cross product squares `up` to `ahead`, so callers may pass a tilted one.
    return FromAxes(right, Cross(ahead, right), ahead);
}

Quat Quat::FromTo(Vec3 from, Vec3 to) {
    const Vec3 a = from.Normalized();
    const Vec3 b = to.Normalized();
    // Nearly opposite directions leave the cross product too short to name an axis. Any
    // perpendicular one will do, so cross with a world axis that `a` is not close to.
    if (Dot(a, b) < -kSameRotation)
        return AngleAxis(180, Cross(a, std::abs(a.x) < 0.9f ? Vec3::Right : Vec3::Up));
    const Vec3 axis = Cross(a, b);
    // Both parts are the wanted half-angle values times 2cos(half). At 90 degrees, a unit axis and
    // w = 1 normalize to 0.707 each.
    return Quat{axis.x, axis.y, axis.z, 1 + Dot(a, b)}.Normalized();
}

// Pitch comes from an arcsine, so it lies in 0..90 or 270..360: Euler(100, 0, 0) reads back as
// (80, 180, 180), the same rotation.
Vec3 Quat::EulerAngles() const {
    const double qx = x, qy = y, qz = z, qw = w;
    const double xx = qx * qx, yy = qy * qy, zz = qz * qz, ww = qw * qw;
    const double sinPitch = 2 * (qw * qx - qy * qz) / (xx + yy + zz + ww);

    // Looking straight up or down, yaw and roll are the same turn: call it yaw.
    if (std::abs(sinPitch) > 1 - 1e-9) {
        const double yaw = std::atan2(2 * (qw * qy - qx * qz), ww + xx - yy - zz);
        return {sinPitch > 0 ? 90.f : 270.f, ToPositiveDegrees(yaw), 0};
    }
    const double yaw = std::atan2(2 * (qx * qz + qw * qy), ww - xx - yy + zz);
    const double roll = std::atan2(2 * (qx * qy + qw * qz), ww - xx + yy - zz);
    return {ToPositiveDegrees(std::asin(sinPitch)), ToPositiveDegrees(yaw), ToPositiveDegrees(roll)};
}

Quat Quat::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    // Written as a negation so that a NaN length gives the identity too.
    if (!(length > kTinyLength))
        return Identity;
    return {x / length, y / length, z / length, w / length};
}

float Angle(Quat a, Quat b) {
    // q and -q are the same rotation, so the sign is dropped.
    const float dot = std::abs(Dot(a, b));
    return dot > kSameRotation ? 0 : 2 * std::acos(dot) * kRadToDeg;
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // A negative dot product means the long way round; flipping `to` takes the short one.
    return Blend(from, 1 - t, to, t * Sign(Dot(from, to)));
}

Quat Slerp(Quat from, Quat to, float t) {
    const float dot = Dot(from, to);
    // For tiny angles both sine weights near zero and `acos` loses precision, while a straight
    // blend is almost exact.
    if (std::abs(dot) > 0.9995f)
        return Lerp(from, to, t);
    t = Clamp01(t);
    const float angle = std::acos(std::abs(dot));
    // The usual division by sin(angle) is left out, because `Blend` normalizes.
    return Blend(from, std::sin((1 - t) * angle), to, std::sin(t * angle) * Sign(dot));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and 30 allowed, t is 1/3. A larger allowance than the angle is clamped
    // and lands on `to`.
    return angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

} // namespace gm
