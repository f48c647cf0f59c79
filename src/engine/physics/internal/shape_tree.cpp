#include "engine/physics/internal/shape_tree.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/collider.h"

namespace gm::physics {

namespace {

constexpr float kSlack = 0.5f; // a moving shape is filed again only when it leaves this much room
constexpr int kFewInsertions = 64;

bool IsFinite(const btDbvtVolume& box) {
    for (int axis = 0; axis < 3; ++axis) {
        if (!std::isfinite(box.Mins()[axis]) || !std::isfinite(box.Maxs()[axis]))
            return false;
    }
    return true;
}

} // namespace

void ShapeTree::Update(Shape& shape) {
    btDbvtVolume box = shape.Box();
    // A box that is not a number cannot be sorted by place, and Bullet's rebuild loses leaves over one and leaves
    // others pointing at freed branches. Such a shape is found by no query until it has a place again.
    if (!IsFinite(box)) {
        Remove(shape);
        if (!std::exchange(shape.Unplaced, true))
            Log::Error("physics: \"{}\" has no place (its pose is not a number)", shape.GetCollider().node().Name());
        return;
    }
    shape.Unplaced = false;
    if (shape.Leaf) {
        _tree.update(shape.Leaf, box, kSlack);
        return;
    }
    shape.Leaf = _tree.insert(box, &shape);

    // Levels add their things row by row, which grows a lopsided tree.
    if (++_insertedSinceBalance > std::max(kFewInsertions, _tree.m_leaves / 2)) {
        _insertedSinceBalance = 0;
        _tree.optimizeTopDown(4);
    }
}

void ShapeTree::Remove(Shape& shape) {
    if (shape.Leaf)
        _tree.remove(std::exchange(shape.Leaf, nullptr));
}

bool ShapeTree::Crosses(const btDbvtVolume& box, const btVector3& from, const btVector3& to) {
    const btVector3 half = (to - from) / 2;
    const btVector3 reach = half.absolute();
    const btVector3 offset = from + half - box.Center();
    const btVector3 size = box.Extents();
    const btVector3 across = half.cross(offset).absolute();
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        if (btFabs(offset[axis]) > size[axis] + reach[axis])
            return false;
        if (across[axis] > size[u] * reach[v] + size[v] * reach[u] + SIMD_EPSILON)
            return false;
    }
    return true;
}

} // namespace gm::physics
