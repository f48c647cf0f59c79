/*
 * Walks a node tree and collects its colliders as world-space triangles, split into ground and
 * obstacles. Gather picks the colliders, AddCollider turns each into corners through TrianglesOf,
 * and the layer decides where they go. Ground also widens the extent, and convex obstacles also
 * leave a footprint. Winding is not kept uniform, so what reads these triangles must not depend on
 * it.
 */
#include "engine/navigation/nav_source.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace gm::navigation {

namespace {

constexpr int kRoundSides = 8;

// An upright prism is near enough to a sphere or a capsule for finding the way round it.
CollisionMesh Prism(Vec3 center, const std::vector<Vec3>& rim, float height) {
    // `rim` holds the corners in order round the center and relative to it, at half height. Each
    // edge gives one side and one triangle in each cap.
    CollisionMesh mesh;
    const Vec3 up = Vec3::Up * (height / 2);
    for (size_t i = 0; i < rim.size(); ++i) {
        // The remainder joins the last corner back to the first.
        const Vec3 a = center + rim[i], b = center + rim[(i + 1) % rim.size()];
        mesh.AddQuad(a - up, b - up, b + up, a + up);
        mesh.AddTriangle(center + up, a + up, b + up);
        mesh.AddTriangle(center - up, a - up, b - up);
    }
    return mesh;
}

CollisionMesh TrianglesOf(const Geometry& geometry) {
    if (geometry.Mesh)
        return *geometry.Mesh;
    if (geometry.Form == Geometry::Kind::Box) {
        const float x = geometry.Size.x / 2, z = geometry.Size.z / 2;
        return Prism(geometry.Center, {{-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}}, geometry.Size.y);
    }
    std::vector<Vec3> rim;
    // The corners lie on the circle, so the flat sides cut slightly inside it: about 1.85 from the
    // center for a radius of 2.
    for (int side = 0; side < kRoundSides; ++side)
        rim.push_back(Quat::Euler(0, 360.0f * side / kRoundSides, 0) * Vec3::Forward * geometry.Radius);
    // At least as high as the round shape is wide: a radius of 1 gives 2 or more, whatever Size.y
    // says.
    return Prism(geometry.Center, rim, std::max(geometry.Size.y, 2 * geometry.Radius));
}

Source::Footprint FootprintOf(const std::vector<Vec3>& points) {
    // `points` must not be empty, as minmax needs an element; AddCollider returns before that can
    // happen.
    const auto [lowest, highest] = std::ranges::minmax(points, {}, &Vec3::y);
    std::vector<Vec2> plan;
    for (Vec3 point : points)
        plan.push_back(point.XZ());
    std::vector<Vec3> rim;
    // The hull works on the plan, so its y goes back into the world's z, and the whole rim lies at
    // the lowest height.
    for (Vec2 corner : ConvexHull(std::move(plan)))
        rim.push_back({corner.x, lowest.y, corner.y});
    return {std::move(rim), lowest.y, highest.y};
}

// Triangles count from both sides, so a solid's underside must be left out, or it would be a floor within it.
void AddGround(Source& source, const std::vector<Vec3>& corners, bool isConvex) {
    // The mean of the corners lies within a convex solid, also when shared corners count several
    // times, so it can tell outside from inside.
    Vec3 middle;
    for (Vec3 corner : corners) {
        middle += corner / static_cast<float>(corners.size());
        source.Extent.Include(corner);
    }
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        const Vec3 a = corners[i], b = corners[i + 1], c = corners[i + 2];
        const Vec3 normal = Cross(b - a, c - a);
        // The normal appears twice, so its direction cancels out. A top face lies above the middle
        // and gives a positive product, an underside a negative one, and an upright side 0, which
        // is kept. An open or hollow mesh has no such middle, so it is kept whole.
        if (!isConvex || normal.y * Dot(normal, a - middle) >= 0)
            source.GroundCorners.insert(source.GroundCorners.end(), {a, b, c});
    }
}

void AddCollider(Source& source, const Collider& collider, bool isGround) {
    const CollisionMesh mesh = TrianglesOf(collider.GetGeometry());
    std::vector<Vec3> corners;
    for (uint32_t index : mesh.Indices)
        corners.push_back(collider.node().TransformPoint(mesh.Vertices[index]));
    if (corners.empty())
        return;

    const bool isConvex = collider.GetGeometry().Form != Geometry::Kind::Mesh;
    if (isGround) {
        AddGround(source, corners, isConvex);
        return;
    }
    source.ObstacleCorners.insert(source.ObstacleCorners.end(), corners.begin(), corners.end());
    // A mesh may have gaps that can be driven through, and its hull would close them, so it blocks
    // with its triangles alone.
    if (isConvex)
        source.Footprints.push_back(FootprintOf(corners));
}

void Gather(Source& source, const Node& node, const NavMeshSettings& settings) {
    // A dynamic body moves on its own, so its node and everything below it are left out, not just
    // its own colliders.
    const Ref<RigidBody> body = node.Get<RigidBody>();
    if (body && !body->IsKinematic())
        return;

    const LayerMask layer = MaskOf(node.Layer());
    if (layer & (settings.Ground | settings.Obstacles)) {
        for (const Ref<Collider>& collider : node.GetAll<Collider>()) {
            // Obstacles win when a layer is in both masks. Ground can thus stay at every layer
            // while Obstacles takes some out.
            if (collider->IsEnabled() && !collider->IsTrigger())
                AddCollider(source, *collider, !(layer & settings.Obstacles));
        }
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        // Tests the children only; the root is gathered without asking whether it is active.
        if (node.Child(i).IsActiveSelf())
            Gather(source, node.Child(i), settings);
    }
}

} // namespace

Source GatherSource(const Node& root, const NavMeshSettings& settings) {
    Source source;
    Gather(source, root, settings);
    return source;
}

} // namespace gm::navigation
