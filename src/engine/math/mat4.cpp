/*
 * Builds, inverts and applies 4x4 matrices, leaving projections, inverse and transpose to glm.
 * Values cross over by `bit_cast`, which relies on both types holding sixteen floats column by
 * column.
 */
#include "engine/math/mat4.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <bit>

namespace gm {
namespace {

Mat4 FromGlm(const glm::mat4& m) {
    return std::bit_cast<Mat4>(m);
}

Vec4 Column(Vec3 v, float w) {
    return {v.x, v.y, v.z, w};
}

} // namespace

// The first three columns are the rotated axes, each stretched by its own scale. `rotation` must
// have unit length, or it would distort the axes.
Mat4 Mat4::Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const auto [x, y, z, w] = rotation;
    const Vec3 right{1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)};
    const Vec3 up{2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)};
    const Vec3 ahead{2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)};
    return {{Column(right * scale.x, 0), Column(up * scale.y, 0), Column(ahead * scale.z, 0), Column(position, 1)}};
}

Mat4 Mat4::Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane) {
    return FromGlm(glm::perspectiveLH_NO(verticalDegrees * kDegToRad, aspect, nearPlane, farPlane));
}

Mat4 Mat4::Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    return FromGlm(glm::orthoLH_NO(left, right, bottom, top, nearPlane, farPlane));
}

Vec3 Mat4::ProjectPoint(Vec3 p) const {
    const Vec4 clip = *this * Column(p, 1);
    // Under a perspective matrix, w is 0 for points in the camera's own plane, which have no
    // projection.
    return clip.w == 0 ? Vec3::Zero : clip.XYZ() / clip.w;
}

Mat4 Mat4::Inverse() const {
    const auto m = std::bit_cast<glm::mat4>(*this);
    // `isnormal` rejects zero, infinite, NaN and subnormal determinants. A uniform scale of 1e-13
    // has a determinant near 1e-39, so it too gives the identity.
    return std::isnormal(glm::determinant(m)) ? FromGlm(glm::inverse(m)) : Mat4{};
}

Mat4 Mat4::Transposed() const {
    return FromGlm(glm::transpose(std::bit_cast<glm::mat4>(*this)));
}

} // namespace gm
