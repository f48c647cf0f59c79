/*
 * Files shapes in a tree of boxes and answers box and ray searches by walking down the branches
 * that the search meets. The tree holds bare pointers, so a shape must be removed before it is
 * destroyed, and it must be updated when its box changes.
 */
#pragma once

#include "engine/physics/internal/shape.h"

namespace gm::physics {

// Finds shapes by place, for triggers and queries. Bullet's own broad phase holds only the solid bodies.
class ShapeTree {
public:
    struct Hit {
        const Shape* Target;
        SurfacePoint Surface;
    };

    void Update(Shape& shape);
    void Remove(Shape& shape);

    template <class Visit>
    void ForEachNear(const btDbvtVolume& box, Visit visit) const {
        Walk(
            _tree.m_root, [&](const btDbvtVolume& branch) { return Intersect(branch, box); },
            [&](const Shape& shape) {
                // Leaves are filed with slack, so a leaf's box may meet the search when the
                // shape's real box does not.
                if (Intersect(shape.Box(), box))
                    visit(shape);
            });
    }

    // Queries see the plain shapes; `asSimulated` casts at the surfaces that bodies collide with.
    template <class Filter>
    std::optional<Hit> CastRay(const btVector3& from, const btVector3& to, Filter accepts,
                               bool asSimulated = false) const {
        std::optional<Hit> nearest;
        Walk(
            _tree.m_root, [&](const btDbvtVolume& branch) { return Crosses(branch, from, to); },
            [&](const Shape& shape) {
                // A shape that is not accepted does not block the ray either.
                if (!accepts(shape))
                    return;
                const auto surface = asSimulated ? CastRayAtSolid(shape.GetVolume(), shape.Pose(), from, to)
                                                 : physics::CastRay(shape.GetVolume().Whole(), shape.Pose(), from, to);
                // Hits do not shorten the walk, so the shapes may come in any order and the lowest
                // fraction wins.
                if (surface && (!nearest || surface->Fraction < nearest->Surface.Fraction))
                    nearest = Hit{&shape, *surface};
            });
        return nearest;
    }

private:
    // Tests the segment between the two points, not the endless line through them.
    static bool Crosses(const btDbvtVolume& box, const btVector3& from, const btVector3& to);

    template <class Enters, class Visit>
    static void Walk(const btDbvtNode* node, const Enters& enters, const Visit& visit) {
        // The root is null while the tree is empty.
        if (!node || !enters(node->volume))
            return;
        if (node->isleaf()) {
            visit(*static_cast<const Shape*>(node->data));
            return;
        }
        Walk(node->childs[0], enters, visit);
        Walk(node->childs[1], enters, visit);
    }

    btDbvt _tree;
    int _insertedSinceBalance = 0;
};

} // namespace gm::physics
