/*
 * Bakes a navigation mesh from a small yard of box colliders and checks paths and nearest-point
 * queries against its known measures. The queries are static and answer from the mesh of the yard
 * in the scene, so they fail before it is instantiated and after it is destroyed.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace gm {
namespace {

using Navigation = EngineTest;

// A yard with a house in the middle, a loose crate, and an island out of reach.
void BuildYard(Node& root) {
    const auto block = [&](Vec3 position, Vec3 size, int layer) -> Node& {
        Node& node = root.AddChild("block", position);
        node.SetLayer(layer);
        node.Add<BoxCollider>(size);
        return node;
    };
    // Boxes are centred on their position, so this top lies at y = 0 and spans -30 to 30. The
    // island begins at x = 44, the house fills x from -10 to 10 and z from -8 to 8.
    block({0, -1, 0}, {60, 2, 60}, 13);
    block({50, -1, 0}, {12, 2, 12}, 13);
    block({0, 3, 0}, {20, 6, 16}, 11);
    block({20, 1, 0}, {2, 2, 2}, 11).Add<RigidBody>();
    root.Add<NavMesh>().Bake({.Ground = MaskOf(13), .Obstacles = MaskOf(11)});
}

TEST_F(Navigation, PathsGoRoundObstaclesAndAsNearAsTheyCan) {
    NavPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({}, {1, 0, 0}, path));
    Node& yard = Template("yard", BuildYard).Instantiate();

    // The straight line runs through the crate. Two corners mean that a collider with a body was
    // not baked as an obstacle.
    ASSERT_TRUE(NavMesh::CalculatePath({20, 1, -20}, {20, 2, 20}, path));
    ASSERT_EQ(path.Corners.size(), 2);
    EXPECT_TRUE(IsNear(path.Corners[0], {20, 0, -20}, 0.25f));
    EXPECT_TRUE(IsNear(path.Corners[1], {20, 0, 20}, 0.25f));

    ASSERT_TRUE(NavMesh::CalculatePath({3, 0, -20}, {3, 0, 20}, path));
    EXPECT_TRUE(path.IsComplete);
    ASSERT_GE(path.Corners.size(), 4);
    // The wall is at x = 10, and the path must keep a clearance from it.
    EXPECT_GT(std::abs(path.Corners[1].x), 10.4f);

    ASSERT_TRUE(NavMesh::CalculatePath({20, 0, 0}, {50, 0, 0}, path));
    EXPECT_FALSE(path.IsComplete);
    EXPECT_LT(path.Corners.back().x, 30);
    EXPECT_FALSE(NavMesh::CalculatePath({20, 0, 0}, {200, 0, 0}, path));

    // The nearest outer wall is 8 away, beyond the search radius of 5.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 5)) << "the house's inside is no ground";
    EXPECT_NEAR(NavMesh::SamplePosition({9, 0, 0}, 5).value().x, 11.5f, 0.8f);

    yard.DestroyNow();
    EXPECT_FALSE(NavMesh::SamplePosition({20, 0, 0}, 5));
}

} // namespace
} // namespace gm
