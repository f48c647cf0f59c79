/*
 * Covers tools that rearrange meshes, and the night vision image effect. Splitting sorts triangles
 * into grid cells and makes a child for each cell in use, baking draws several parts through one
 * skinned renderer, and moving up hands a child's mesh to its parent. These are checked through
 * nodes, bounds and meshes, while the effect is drawn and its pixels are read back.
 */
#include "engine/physics/physics.h"
#include "engine/render/render_test.h"
#include "gameplay/game/rendering/authoring_tools.h"
#include "gameplay/game/rendering/bake_skinned_mesh.h"
#include "gameplay/game/rendering/mesh_split_controller.h"
#include "gameplay/game/rendering/night_vision_image_effect.h"

namespace gm {
namespace {

using namespace MeshSplit;
using MeshTools = EngineTest;
using NightVision = RenderTest;

// A flat triangle centred on each point.
MeshPtr TrianglesAt(std::initializer_list<Vec3> centers) {
    Mesh mesh;
    for (const Vec3 center : centers) {
        // The three offsets add up to zero, so the triangle's centroid is exactly the given point,
        // which the splitting test needs for its cases halfway between cells.
        for (const Vec3 offset : {Vec3{-1, 0, -1}, Vec3{0, 0, 2}, Vec3{1, 0, -1}})
            mesh.Indices.push_back(mesh.AddVertex({.Position = center + offset, .Uv = offset.XZ()}));
    }
    return Share(mesh);
}

std::vector<std::string> ChildNames(const Node& node) {
    std::vector<std::string> names;
    for (const Ref<Node>& child : node.Children())
        names.push_back(child->Name());
    return names;
}

TEST_F(MeshTools, SplittingSendsHalvesToTheEvenCellAndCanBeRedoneOrCleared) {
    Node& ground = Node::Create("ground");
    ground.SetLayer(13);
    // Cells are 16 units apart. 24 / 16 = 1.5 goes to 2 and so to 32, while 0.5 and -0.5 both go
    // to 0, which puts two triangles into the middle cell. The height 20 / 16 = 1.25 goes to 1,
    // hence 16.
    const auto& whole = ground.Add<MeshRenderer>(TrianglesAt({{24, 0, 0}, {8, 0, 0}, {-8, 0, 0}, {0, 20, 0}}));
    auto& splitter = ground.Add<MeshSplitController>();
    splitter.Parameters.UvChannels = 2;
    splitter.Parameters.GenerateColliders = true;
    splitter.Split();
    EXPECT_THAT(ChildNames(ground),
                testing::ElementsAre("SubMesh (32, 0, 0)", "SubMesh (0, 0, 0)", "SubMesh (0, 16, 0)"));
    EXPECT_EQ(ground.Child(1).Get<MeshRenderer>()->GetMesh()->TriangleCount(), 2);
    EXPECT_EQ(ground.Child(1).Layer(), 13);
    EXPECT_TRUE(ground.Child(1).Get<MeshCollider>());
    EXPECT_EQ(splitter.Parameters.UvChannels, 1);
    EXPECT_FALSE(whole.IsEnabled());

    // With height as the one axis left, the three triangles on the ground share a cell. The new
    // pieces replace the old ones, and the hidden original still serves as the source.
    splitter.Parameters.SplitAxisX = splitter.Parameters.SplitAxisZ = false;
    splitter.Split();
    EXPECT_THAT(ChildNames(ground), testing::ElementsAre("SubMesh (0, 0, 0)", "SubMesh (0, 16, 0)"));

    splitter.Clear();
    EXPECT_EQ(ground.ChildCount(), 0);
    EXPECT_TRUE(whole.IsEnabled());
}

TEST_F(MeshTools, SplittingNeedsAMeshAndAnAxis) {
    auto& splitter = Node::Create("ground").Add<MeshSplitController>();
    const auto split = [&] { splitter.Split(); };
    EXPECT_THAT(split, testing::ThrowsMessage<std::exception>("MeshFilter component is required."));
    // There is still no mesh here, so this message also shows that the axes are checked before the
    // mesh.
    splitter.Parameters = {.SplitAxisX = false, .SplitAxisY = false, .SplitAxisZ = false};
    EXPECT_THAT(split, testing::ThrowsMessage<std::exception>("You have to choose at least 1 axis."));
}

TEST_F(MeshTools, BakedPartsStayWhereTheyWereAndFollowTheirNodes) {
    Node& car = Node::Create("car");
    // The quarter turn points the car's forward axis along world x. The wheel, 2 ahead, is centred
    // at x = 12, and half a cube more gives the 12.5 expected below.
    car.SetPose({10, 0, 0}, Quat::Euler(0, 90, 0));
    auto& body = car.AddChild("body").Add<MeshRenderer>(meshes::Cube());
    auto& wheel = car.AddChild("wheel", Vec3{0, 0, 2}).Add<MeshRenderer>(meshes::Cube());
    const auto& skinned = car.Add<SkinnedMeshRenderer>();
    car.Add<BakeSkinnedMesh>().meshFilters = {body, wheel};
    RunFrames();
    EXPECT_FALSE(wheel.IsEnabled());
    EXPECT_TRUE(IsNear(skinned.WorldBounds().Max, {12.5f, 0.5f, 0.5f}));

    // Baking has to keep following the nodes: the wheel's top rises from 0.5 to 3.5, while the
    // lower corner still belongs to the body, at 10 - 0.5.
    wheel.node().Translate({0, 3, 0});
    EXPECT_TRUE(IsNear(skinned.WorldBounds().Max, {12.5f, 3.5f, 0.5f}));
    EXPECT_TRUE(IsNear(skinned.WorldBounds().Min, {9.5f, -0.5f, -0.5f}));
}

TEST_F(MeshTools, AMeshMovesUpOnlyToAParentWithoutOne) {
    Node& parent = Node::Create("parent");
    // The cube comes first and finds the parent empty. The sphere then finds the cube there and is
    // dropped, and its child goes away all the same.
    for (const MeshPtr& mesh : {meshes::Cube(), meshes::Sphere()}) {
        Node& child = parent.AddChild("child");
        child.Add<MeshRenderer>(mesh);
        child.Add<MoveToParentMesh>().Do();
        EXPECT_EQ(parent.Get<MeshRenderer>()->GetMesh(), meshes::Cube());
        EXPECT_EQ(parent.ChildCount(), 0);
    }
}

TEST_F(NightVision, FadesSolidsWithDistanceAndSparesBlendedThings) {
    eye.node().Add<NightVisionImageEffect>();
    PutSquare({-3, 0, 0}, Material::Unlit());
    // Lies far behind the two squares and is what the pixel at the origin shows, so it serves as
    // the distant sample to compare with the near square.
    Put(meshes::Quad(), {0, 0, 40}, {8, 8, 8}, Material::Unlit());
    PutSquare({3, 0, 0}, Material::Unlit(kRed, Blend::Alpha));
    // The result must hold with antialiasing on and off.
    for (const bool antialiasing : {true, false}) {
        Quality::Current().Antialiasing = antialiasing;
        Draw();
        EXPECT_GT(At({-3, 0, 0}).g, At({-3, 0, 0}).r + 0.3f);
        EXPECT_GT(At({-3, 0, 0}).g, At({0, 0, 0}).g + 0.3f);
        EXPECT_THAT(At({3, 0, 0}), IsColor(kRed));
    }
}

} // namespace
} // namespace gm
