#include "engine/math/geometry.h"

namespace gm {

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty())
        return {};
    Vec3 size;
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 edge = matrix.Columns[axis].XYZ() * Size()[axis];
        size += gm::Max(edge, -edge);
    }
    return Around(matrix.TransformPoint(Center()), size);
}

} // namespace gm
