/*
 * Refits an axis-aligned box after a transform, and finds the convex hull of 2D points.
 */
#include "engine/math/geometry.h"

#include <algorithm>

namespace gm {

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Otherwise the zero centre and size would become a point at the matrix's translation.
    if (IsEmpty())
        return {};
    Vec3 size;
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 edge = matrix.Columns[axis].XYZ() * Size()[axis];
        // The larger of edge and -edge is its absolute value, so rotated or mirrored edges still
        // add to the extent.
        size += gm::Max(edge, -edge);
    }
    return Around(matrix.TransformPoint(Center()), size);
}

// Andrew's monotone chain.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
    std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
    std::vector<Vec2> rim;
    for (int half = 0; half < 2; ++half) {
        const size_t start = rim.size();
        for (Vec2 point : points) {
            // The bound `start + 2` keeps the second half from removing corners of the first.
            // Equality also drops collinear and repeated points.
            while (rim.size() >= start + 2 && Cross(rim.back() - rim[rim.size() - 2], point - rim.back()) <= 0)
                rim.pop_back();
            rim.push_back(point);
        }
        rim.pop_back();
        std::ranges::reverse(points);
    }
    return rim;
}

} // namespace gm
