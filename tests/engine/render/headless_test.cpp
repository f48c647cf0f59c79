// What the game may ask of the drawing code when nothing is drawn.

#include <cstring>
#include <set>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/debug_gui.h"
#include "engine/render/gpu/context.h"
#include "engine/render/pipeline/clear_view.h"
#include "engine/render/pipeline/clustered_mesh.h"
#include "engine/render/pipeline/coarsen.h"
#include "engine/render/pipeline/scratch_array.h"
#include "engine/render/screen.h"
#include "support/cluster_bytes.h"
#include "support/engine_test.h"

namespace gm {
namespace {

using Headless = EngineTest;

TEST_F(Headless, AScreenRayPassesThroughThePointSeenThere) {
    auto& camera = Node::Create("camera").Add<Camera>();
    camera.node().SetPose({100, 17, -14}, Quat::Euler(50, 20, 0));
    const Vec3 point{108, 1, -3};
    for (const bool orthographic : {false, true}) {
        camera.Orthographic = orthographic;
        const Vec3 seen = camera.WorldToScreen(point);
        const Ray ray = camera.ScreenPointToRay(seen.XY());
        EXPECT_GT(seen.x, Screen::Width() / 2);
        EXPECT_TRUE(IsNear(ray.At(Distance(ray.Origin, point)), point));
        EXPECT_TRUE(IsNear(camera.ScreenToWorld(seen), point));
    }
}

TEST_F(Headless, TheRenderSizeStaysAFractionOfAResizedWindow) {
    const Resolution device = Screen::Native();
    Screen::SetResolution(device.Width / 2, device.Height / 2);
    EXPECT_EQ(Screen::RenderSize().Width, 640);
    EXPECT_EQ(Screen::Width(), 1280);

    Screen::Resize(2000, 1000);
    EXPECT_EQ(Screen::RenderSize().Height, 500);
    Screen::SetResolution(device.Width, device.Height); // from a size that was read before the resize
    EXPECT_EQ(Screen::RenderSize().Width, 2000);
}

TEST_F(Headless, AnImmediateButtonAnswersATapOnIt) {
    struct Tool : GuiComponent {
        void OnGui(Gui& gui) override {
            gui.Box({0, 0, 400, 100});
            Left += gui.Button({10, 10, 100, 50}, "GO");
            Right += gui.Button({200, 10, 100, 50}, "GO");
        }
        int Left = 0, Right = 0;
    };
    const auto& tool = Node::Create("tool").Add<Tool>();
    RunFrames(2);
    for (const Vec2 fromTopLeft : {Vec2{250, 30}, Vec2{150, 30}, Vec2{250, 690}}) {
        Input::InjectTap({fromTopLeft.x, Screen::Height() - fromTopLeft.y});
        RunFrames(4);
    }
    EXPECT_EQ(tool.Left, 0);
    EXPECT_EQ(tool.Right, 1);
}

TEST(CoarseCaster, LosesDetailButNotThinPoles) {
    const Mesh ball = Coarsen(*meshes::Sphere());
    EXPECT_LT(ball.TriangleCount(), meshes::Sphere()->TriangleCount() / 6);
    EXPECT_GT(ball.ComputeBounds().Size().y, 0.8f);

    Mesh pole;
    pole.Append(*meshes::Sphere(), Mat4::Compose({}, Quat::Euler(40, 45, 0), {0.08f, 3, 0.08f}));
    EXPECT_GT(Coarsen(pole).ComputeBounds().Size().Length(), 2.5f);
}

// A model's coarse form, for where its details are too small to see, keeps its size, its colours and its sections, and
// leaves what is already plain as it is.
TEST(CoarseSurface, FoldsSmallDetailsAndKeepsTheLook) {
    Mesh ball = *meshes::Sphere();
    for (Vertex& vertex : ball.Vertices)
        vertex.Color = vertex.Position.y > 0 ? Color{1, 0, 0} : Color{0, 0, 1};
    ball.BeginSection();
    ball.Append(*meshes::Cube(), Mat4::Compose({2, 0, 0}, Quat::Identity, Vec3::One));

    const Mesh coarse = CoarsenSurface(ball, kSurfaceDetail);
    EXPECT_LT(coarse.TriangleCount(), ball.TriangleCount() / 2);
    EXPECT_GT(coarse.TriangleCount(), 12);
    EXPECT_TRUE(IsNear(coarse.ComputeBounds().Size(), ball.ComputeBounds().Size(), 0.05f));
    ASSERT_EQ(coarse.SectionStarts.size(), 1u);
    EXPECT_EQ(coarse.TriangleCount() - static_cast<int>(coarse.SectionStarts[0] / 3), 12); // the cube, whole
    for (const Vertex& vertex : coarse.Vertices) {
        if (std::abs(vertex.Position.y) > 0.25f && vertex.Position.x < 1)
            EXPECT_EQ(vertex.Color.r > 0.5f, vertex.Position.y > 0) << vertex.Position.y;
    }

    const MeshPtr drawnOnly = ShareDrawnOnly(ball);
    EXPECT_EQ(&drawnOnly->Clustered().CoarseSurface(*drawnOnly), &drawnOnly->Clustered());
}

// The batcher asks the see-through test only of what lies in the cone from the eye to the point kept in sight.
TEST(ClearView, TouchesOnlyWhatMayStandBeforeThePoint) {
    const ClearView view{.Eye = Lanes(Vec3{0, 10, -10}), .Point = {}, .Radius = 3};
    const auto box = [](Vec3 center, float half) {
        return Box{Lanes(center - Vec3::One * half), Lanes(center + Vec3::One * half)};
    };
    const struct {
        const char* Name;
        Box Tested;
        bool Touches;
    } cases[] = {
        {"halfway on the axis", box({0, 5, -5}, 0.3f), true},
        {"halfway, inside the cone's edge", box({1.2f, 5, -5}, 0.1f), true},
        {"halfway, well outside it", box({4, 5, -5}, 0.3f), false},
        {"beyond the point", box({0, -3, 3}, 0.5f), false},
        {"behind the eye", box({0, 14, -14}, 0.5f), false},
        {"the ground the point stands on", {Lanes(Vec3{-20, -1, -20}), Lanes(Vec3{20, 0, 20})}, true},
    };
    for (const auto& each : cases)
        EXPECT_EQ(view.Touches(each.Tested), each.Touches) << each.Name;
    EXPECT_FALSE(ClearView{.Eye = view.Eye}.Touches(box({0, 5, -5}, 1))) << "nothing kept in sight";
}

// What stands just before the point gives way as far as the camera stands back, and the point's own surroundings never:
// a canopy over the car must not stay whole only because the camera has drawn back.
TEST(ClearView, StopsGivingWayTheSameStepBeforeThePointFromAnyDistance) {
    for (const float distance : {12.f, 40.f}) {
        const ClearView view{.Eye = Lanes(Vec3{0, 0, -distance}), .Point = {}, .Radius = 3};
        const auto before = [](float units) {
            return Box{Lanes(Vec3{-0.05f, -0.05f, -units - 0.05f}), Lanes(Vec3{0.05f, 0.05f, -units + 0.05f})};
        };
        EXPECT_TRUE(view.Touches(before(2.5f))) << "a canopy's underside, from " << distance;
        EXPECT_FALSE(view.Touches(before(0.5f))) << "the car's own place, from " << distance;
    }
}

// Merged scenery gives up its triangles once they are cut into clusters, and draws the same.
TEST(DrawnOnlyMesh, KeepsItsClustersAndFreesItsTriangles) {
    Mesh merged;
    merged.Append(*meshes::Sphere());
    merged.Append(*meshes::Cube(), Mat4::Compose({3, 0, 0}, Quat::Identity, Vec3::One));
    const MeshPtr kept = Share(merged);
    const MeshPtr drawn = ShareDrawnOnly(merged);

    EXPECT_EQ(drawn->Vertices.capacity(), 0u);
    EXPECT_EQ(drawn->Indices.capacity(), 0u);
    const auto faces = [](const Mesh& mesh) {
        size_t count = 0;
        for (const ClusteredMesh::Part& part : mesh.Clustered().Parts) {
            for (const ClusteredMesh::Cluster& cluster : part.Clusters)
                count += cluster.Faces.size();
        }
        return count;
    };
    EXPECT_EQ(faces(*drawn), faces(*kept));
    EXPECT_GT(faces(*drawn), 0u);
}

// A mesh handed over in pieces, which go back and forth between places, is clustered as the whole would be: each
// cluster holds a vertex once, and every triangle is drawn as it was.
TEST(ClusterMaker, ClustersPiecesAsTheWholeMesh) {
    const auto at = [](const MeshPtr& shape, Vec3 place) {
        Mesh piece;
        piece.Append(*shape, Mat4::Compose(place, Quat::Identity, Vec3::One));
        return piece;
    };
    // A cube, one far off, the first cube again, whose vertices its cluster already holds, and a ball beside it that
    // fills that cluster and starts another.
    const Mesh pieces[] = {at(meshes::Cube(), {1, 0, 0}), at(meshes::Cube(), {40, 0, 0}), at(meshes::Cube(), {1, 0, 0}),
                           at(meshes::Sphere(), {-1, 0, 0})};
    Mesh whole;
    ClusterMaker maker;
    for (const Mesh& piece : pieces) {
        whole.Append(piece);
        maker.Add(piece);
    }
    const ClusteredMesh made(maker.Finish());
    EXPECT_EQ(ClusterBytes(made), ClusterBytes(ClusteredMesh(whole)));

    using Triangle = std::array<float, 9>;
    const auto triangle = [](Vec3 a, Vec3 b, Vec3 c) {
        Triangle corners;
        for (int i = 0; const Vec3 corner : {a, b, c})
            std::memcpy(&corners[3 * i++], &corner, sizeof corner);
        return corners;
    };
    std::multiset<Triangle> drawn, given;
    size_t clusters = 0;
    for (const ClusteredMesh::Part& part : made.Parts) {
        for (const ClusteredMesh::Cluster& cluster : part.Clusters) {
            ++clusters;
            ASSERT_EQ(cluster.Uvs.size(), cluster.Vertices.size()) << "the ball has texture coordinates";
            for (size_t a = 0; a < cluster.Vertices.size(); ++a) {
                for (size_t b = 0; b < a; ++b) {
                    EXPECT_TRUE(std::memcmp(&cluster.Vertices[a], &cluster.Vertices[b], sizeof(ClusterVertex)) != 0 ||
                                cluster.Uvs[a] != cluster.Uvs[b]);
                }
            }
            for (const ClusteredMesh::Face& face : cluster.Faces) {
                const auto corner = [&](int i) { return cluster.Vertices[face.Corners[i]].Position; };
                drawn.insert(triangle(corner(0), corner(1), corner(2)));
            }
        }
    }
    for (size_t first = 0; first < whole.Indices.size(); first += 3) {
        const auto corner = [&](int i) { return whole.Vertices[whole.Indices[first + i]].Position; };
        if (Cross(corner(1) - corner(0), corner(2) - corner(0)).Length() > 0) // a ball's poles have triangles of no
            given.insert(triangle(corner(0), corner(1), corner(2)));          // area, which are not drawn
    }
    EXPECT_EQ(drawn, given);
    EXPECT_EQ(clusters, 3u); // the near cubes and the ball fill two, the far cube one
}

TEST(PackedDirection, KeepsTheWayAVertexFacesToWithinAStep) {
    const Vec3 directions[] = {{0, 1, 0}, {0, 0, -1}, {1, 0, 0}, {0.6f, -0.8f, 0}, {-0.36f, 0.48f, -0.8f}, {3, 4, 0}};
    for (const Vec3 direction : directions) {
        const Vec3 unit = direction.Normalized();
        const Vec3 back = UnpackDirection(PackDirection(direction));
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(back[axis], unit[axis], 1.0f / 511) << "axis " << axis;
    }
    EXPECT_EQ(PackDirection({}), 0u) << "no direction stays none, without dividing by zero";
}

// The planet's frame fills the batcher's arrays with some MiB, which the garage after it must not keep.
TEST(ScratchArray, LetsGoOfABusierScenesRoomInTheNextAndKeepsWhatItHolds) {
    ScratchArray<uint32_t> array;
    const auto fill = [&array](uint32_t count) {
        array.Clear();
        for (uint32_t i = 0; i < count; ++i)
            array.Append(std::span(&i, 1));
        array.Settle();
    };
    fill(1'000'000);
    const size_t busy = array.Capacity();
    EXPECT_GE(busy, 1'000'000u);
    fill(100);
    EXPECT_EQ(array.Capacity(), busy) << "a quieter frame in the same scene";

    gpu::ForgetProgramsUnusedThisRound(); // as a change of scene does
    fill(100);
    EXPECT_LT(array.Capacity(), busy / 100) << "the first frame of the next scene";
    ASSERT_EQ(array.Size(), 100u);
    EXPECT_EQ(array.Items()[99], 99u);

    array.Clear();
    array.Append(std::vector<uint32_t>(200'000, 7));
    EXPECT_EQ(array.Items()[199'999], 7u) << "and grows again as it is asked to";
}

} // namespace
} // namespace gm
